/*
 * Hands the command line to DesignerStartup::designerMain() and returns its result as the exit
 * code.
 */
#include "DesignerStartup.h"

int main(int argc, char *argv[])
{
    return quorvel::DesignerStartup::designerMain(argc, argv);
}
