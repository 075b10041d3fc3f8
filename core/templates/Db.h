#pragma once

#include "templates/Category.h"
#include "templates/Paper.h"
#include "templates/Template.h"
#include "templates/Vendor.h"

#include <QDir>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace quorvel::model {

// The process-wide product template database: paper sizes, categories, vendors, the system
// templates (system folder, manual user folder, then the generic templates of every paper) and
// the user-defined templates. Filled once by init() on the main thread; look-ups hand out copies.
//
// Failed look-ups write a warning and return an empty value; membership tests write nothing.
class Db
{
public:
    Db() = delete;

    static void init();

    static void readPapers();
    static void readCategories();
    static void readVendors();
    static void readTemplates();
    static void createGenericTemplates();

    static void readPapersFromDir(const QDir &dir);
    static void readCategoriesFromDir(const QDir &dir);
    static void readVendorsFromDir(const QDir &dir);
    static void readTemplatesFromDir(const QDir &dir);

    // Each refuses, with a warning, a record whose id (name for vendors and templates) is taken.
    static void registerPaper(const Paper &paper);
    static void registerCategory(const Category &category);
    static void registerVendor(const Vendor &vendor);
    static void registerTemplate(const Template &tmplate);

    static const QList<Paper> &papers();
    static const QStringList &paperIds();
    static const QStringList &paperNames();
    static const QList<Category> &categories();
    static const QStringList &categoryIds();
    static const QStringList &categoryNames();
    static const QList<Vendor> &vendors();
    static const QStringList &vendorNames();
    // System and user templates in natural name order; built anew on every call.
    static QList<Template> templates();

    static Paper lookupPaperFromName(const QString &name);
    static Paper lookupPaperFromId(const QString &id);
    static QString lookupPaperIdFromName(const QString &name);
    static QString lookupPaperNameFromId(const QString &id);
    static Category lookupCategoryFromName(const QString &name);
    static Category lookupCategoryFromId(const QString &id);
    static QString lookupCategoryIdFromName(const QString &name);
    static QString lookupCategoryNameFromId(const QString &id);
    static Vendor lookupVendorFromName(const QString &name);
    static QString lookupVendorUrlFromName(const QString &name);
    static Template lookupTemplateFromName(const QString &name);
    static Template lookupTemplateFromBrandPart(const QString &brand, const QString &part);
    static Template lookupUserTemplateFromBrandPart(const QString &brand, const QString &part);

    static bool isPaperIdKnown(const QString &id);
    static bool isCategoryIdKnown(const QString &id);
    static bool isVendorNameKnown(const QString &name);
    static bool isTemplateKnown(const QString &brand, const QString &part);
    static bool isSystemTemplateKnown(const QString &brand, const QString &part);
    static bool isUserTemplateKnown(const QString &brand, const QString &part);

    // Names of the other templates, system and user, similar to the named one.
    static QStringList getNameListOfSimilarTemplates(const QString &name);

    // User templates: one "<brand>_<part>.template" file each in the user templates folder, brand
    // and part escaped so that distinct pairs never share a file and none is hidden.
    static QString userTemplateFileName(const QString &brand, const QString &part);
    // Writes the template's file (atomically) and registers it; a warning on failure.
    static void registerUserTemplate(const Template &tmplate);
    // Puts the template in place of the registered user template of the same brand and part:
    // the new file is written (atomically) before the old template leaves its file. False, with
    // a warning and nothing changed, when there is no such template or the write fails.
    static bool replaceUserTemplate(const Template &tmplate);
    // Unregisters the user template of the name the pair joins to and removes it, by its own
    // brand and part, from its file.
    static void deleteUserTemplateByBrandPart(const QString &brand, const QString &part);
    // Registers the templates of the folder's files as user templates; the files are not written.
    static void readUserTemplatesFromDir(const QDir &dir);

    static void printKnownPapers();
    static void printKnownCategories();
    static void printKnownVendors();
    static void printKnownTemplates();

private:
    // The system template of that name, else the user template, else null.
    static const Template *findTemplate(const QString &name);

    static QList<Paper> mPapers;
    static QMap<QString, Paper> mPapersNameMap;
    static QMap<QString, Paper> mPapersIdMap;
    static QStringList mPaperIds;
    static QStringList mPaperNames;
    static QList<Category> mCategories;
    static QMap<QString, Category> mCategoriesNameMap;
    static QMap<QString, Category> mCategoriesIdMap;
    static QStringList mCategoryIds;
    static QStringList mCategoryNames;
    static QList<Vendor> mVendors;
    static QMap<QString, Vendor> mVendorsNameMap;
    static QStringList mVendorNames;
    static QList<Template> mTemplates;
    static QMap<QString, Template> mTemplatesNameMap;
    static QMap<QString, Template> mUserTemplatesNameMap;
};

} // namespace quorvel::model
