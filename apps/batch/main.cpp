/*
 * Hands the process arguments to batchMain and returns its result as exit status.
 */
#include "BatchRun.h"

int main(int argc, char *argv[])
{
    return talv::batch::batchMain(argc, argv);
}
