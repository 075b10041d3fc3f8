/*
 * Holds papers, categories, vendors and label templates in static lists and maps, filled from XML
 * files. The read methods parse a folder's files and hand each record to a check that refuses a
 * key already known, so what is read first wins. Templates have two stores: mTemplates with its
 * name map for those of the system and manual folders and the generated ones, and
 * mUserTemplatesNameMap for user templates. General look-ups search the first store, then the
 * second. Saving, replacing or deleting a user template changes its file as well as the map.
 * Papers must be read before templates are generated from them.
 */
#include "templates/Db.h"

#include "model/Settings.h"
#include "templates/FileUtil.h"
#include "templates/GenericTemplate.h"
#include "templates/StrUtil.h"
#include "templates/XmlCategoryParser.h"
#include "templates/XmlListReader_p.h"
#include "templates/XmlPaperParser.h"
#include "templates/XmlTemplateParser.h"
#include "templates/XmlTemplateVidavav.h"
#include "templates/XmlVendorParser.h"

#include <QDebug>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace quorvel::model {

// The list, the maps and the id and name lists of one kind hold the same records and are filled
// together in its register method; a record added to one of them alone would be missing from some
// look-ups.
QList<Paper> Db::mPapers;
QMap<QString, Paper> Db::mPapersNameMap;
QMap<QString, Paper> Db::mPapersIdMap;
QStringList Db::mPaperIds;
QStringList Db::mPaperNames;
QList<Category> Db::mCategories;
QMap<QString, Category> Db::mCategoriesNameMap;
QMap<QString, Category> Db::mCategoriesIdMap;
QStringList Db::mCategoryIds;
QStringList Db::mCategoryNames;
QList<Vendor> Db::mVendors;
QMap<QString, Vendor> Db::mVendorsNameMap;
QStringList Db::mVendorNames;
QList<Template> Db::mTemplates;
QMap<QString, Template> Db::mTemplatesNameMap;
// User templates have no list beside this map: templates() merges them in when asked. Replacing or
// deleting one therefore has a single place to change.
QMap<QString, Template> Db::mUserTemplatesNameMap;

namespace {

bool partNameLessThan(const Template &a, const Template &b)
{
    return StrUtil::comparePartNames(a.name(), b.name()) < 0;
}

// Plain files of the folder matching the template file patterns, in name order ignoring case.
QFileInfoList templateFiles(const QDir &dir)
{
    return dir.entryInfoList({ QStringLiteral("*-templates.xml"), QStringLiteral("*.template") }, QDir::Files,
        QDir::Name | QDir::IgnoreCase);
}

// The list file of that exact name in the folder, or an empty string.
QString listFile(const QDir &dir, const QString &name)
{
    // The names are compared exactly, so that "Vendors.xml" is not taken for "vendors.xml" even
    // where the file system ignores case.
    const QStringList names = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    return names.contains(name) ? dir.absoluteFilePath(name) : QString();
}

// A user template name must denote a file directly inside the user templates folder.
bool isSafeFileNamePart(const QString &text)
{
    return !text.contains(QLatin1Char('/')) && !text.contains(QLatin1Char('\\'))
        && !text.contains(QLatin1String(".."));
}

// One brand or part in a user template file name. One-to-one and never hidden: letters and
// digits of any script, blanks, "-" and "." stand for themselves (a leading "." does not); every
// other character, the "_" that joins brand and part and the "%" of the escapes included, is
// written as "%XX" per UTF-8 byte.
QString escapedNamePart(const QString &text, bool leading)
{
    QString escaped;
    // Worked on as whole code points: a character that takes two UTF-16 units is judged once and
    // escaped as one, where half of it would have no valid UTF-8 form.
    const QList<uint> characters = text.toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t c = characters.at(i);
        // The brand ".A_b" becomes "%2EA%5Fb": the leading dot would hide the file, and the "_"
        // would look like the joint. A part ".5" keeps its dot, as it follows the joint and does
        // not begin the file name.
        const bool kept = c == U'.' ? !(leading && i == 0)
                                    : c == U' ' || c == U'-' || (c != U'_' && QChar::isLetterOrNumber(c));
        const QString character = QString::fromUcs4(&c, 1);
        if (kept) {
            escaped += character;
            continue;
        }
        // The cast to uchar keeps bytes above 0x7F from being sign-extended: a euro sign gives
        // "%E2%82%AC", always two digits to a byte.
        for (const char byte : character.toUtf8())
            escaped += QStringLiteral("%%1").arg(uint(uchar(byte)), 2, 16, QLatin1Char('0')).toUpper();
    }
    return escaped;
}

bool isInsideDir(const QString &fileName, const QDir &dir)
{
    // Canonical paths resolve links and "..", so two spellings of one folder compare equal. A
    // folder that does not exist has an empty canonical path, and without the check two missing
    // folders would count as the same. Files in subfolders do not count as inside.
    const QString folder = QFileInfo(fileName).absoluteDir().canonicalPath();
    return !folder.isEmpty() && folder == dir.canonicalPath();
}

// Brand and part of a Template element as the reader takes them (the name gives both when
// either attribute is missing).
void nodeBrandPart(const QDomElement &node, QString *brand, QString *part)
{
    *brand = node.attribute(QStringLiteral("brand"));
    *part = node.attribute(QStringLiteral("part"));
    // One missing attribute discards the other too. With brand="Acme", no part and name="Acme 12
    // Wide", the result is "Acme" and "12" and the third word is dropped; a name of one word
    // leaves the part empty.
    if (brand->isEmpty() || part->isEmpty()) {
        const QStringList words
            = node.attribute(QStringLiteral("name")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        *brand = words.value(0);
        *part = words.value(1);
    }
}

// Removes one template from a user file: the file goes when nothing else is left in it, and is
// rewritten atomically without that template when it holds others.
void removeTemplateFromFile(const QString &fileName, const QString &brand, const QString &part)
{
    // The inner block closes the file before it is removed or replaced further down.
    QDomDocument doc;
    {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || !doc.setContent(&file, false)) {
            QFile::remove(fileName);
            return;
        }
    }
    QDomElement root = doc.documentElement();
    // Matches are collected first and removed after the loop, because a node taken out of the tree
    // has no next sibling to go on from.
    QList<QDomElement> matches;
    int others = 0;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        QString b, p;
        nodeBrandPart(e, &b, &p);
        // An element with "equiv" counts as another one even when its brand and part match, since
        // such equivalents are not loaded from user files. It keeps the file in being.
        if (e.tagName() == QLatin1String("Template") && !e.hasAttribute(QStringLiteral("equiv")) && b == brand
            && p == part)
            matches.append(e);
        else
            ++others;
    }
    if (others == 0) {
        QFile::remove(fileName);
        return;
    }
    for (QDomElement &e : matches)
        root.removeChild(e);
    QSaveFile out(fileName);
    const QByteArray bytes = doc.toByteArray(1);
    // flush() first: a failure inside commit()'s own flush would go unnoticed.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text) || out.write(bytes) != bytes.size() || !out.flush()
        || !out.commit())
        qWarning() << "Problem writing user template" << fileName << ":" << out.errorString();
}

// A look-up of one map: an empty key writes nullWarning, a key not in the map has unknown()
// write its own warning; both give the empty record.
template<typename Record, typename Unknown>
Record lookup(const QMap<QString, Record> &map, const QString &key, const char *nullWarning, Unknown unknown)
{
    if (key.isEmpty()) {
        qWarning() << nullWarning;
        return Record();
    }
    const auto it = map.constFind(key);
    if (it == map.constEnd()) {
        unknown();
        return Record();
    }
    return *it;
}

} // namespace

// Templates are generated last, so that one read from a file under the same name is already known
// and wins. Registering only adds: a file read a second time gives duplicate warnings and no new
// records.
void Db::init()
{
    readPapersFromDir(FileUtil::systemTemplatesDir());
    readCategoriesFromDir(FileUtil::systemTemplatesDir());
    readVendorsFromDir(FileUtil::systemTemplatesDir());
    readTemplates();
    createGenericTemplates();
}

void Db::readPapers()
{
    readPapersFromDir(FileUtil::systemTemplatesDir());
}

void Db::readCategories()
{
    readCategoriesFromDir(FileUtil::systemTemplatesDir());
}

void Db::readVendors()
{
    readVendorsFromDir(FileUtil::systemTemplatesDir());
}

void Db::readTemplates()
{
    // The order of the folders decides between duplicates: a system template wins over a manual
    // one, and both win over a user template, which is checked against them when it is read. The
    // sort covers only what mTemplates holds at this point; generated templates are appended
    // later, and templates() sorts again.
    readTemplatesFromDir(FileUtil::systemTemplatesDir());
    readTemplatesFromDir(FileUtil::manualUserTemplatesDir());
    std::stable_sort(mTemplates.begin(), mTemplates.end(), partNameLessThan);
    readUserTemplatesFromDir(FileUtil::userTemplatesDir());
}

void Db::createGenericTemplates()
{
    // A sheet gives four templates and an envelope one, so three sheets and two envelopes give 14;
    // papers of other types give none. Each goes through registerTemplate, which refuses a name
    // already taken by a template from a file.
    for (const Paper &paper : std::as_const(mPapers)) {
        if (paper.type() == Paper::SHEET) {
            registerTemplate(GenericTemplate::fullPage(paper));
            registerTemplate(GenericTemplate::halfPage1x2(paper));
            registerTemplate(GenericTemplate::halfPage2x1(paper));
            registerTemplate(GenericTemplate::quarterPage2x2(paper));
        } else if (paper.type() == Paper::ENVELOPE) {
            registerTemplate(GenericTemplate::envelope(paper));
        }
    }
}

void Db::readPapersFromDir(const QDir &dir)
{
    // A folder without the file is no error: nothing is registered and no warning is written here.
    // The same holds for the category and vendor lists.
    const QString fileName = listFile(dir, QStringLiteral("paper-sizes.xml"));
    if (fileName.isEmpty())
        return;
    const QList<Paper> papers = XmlPaperParser().readFile(fileName);
    for (const Paper &paper : papers)
        registerPaper(paper);
}

void Db::readCategoriesFromDir(const QDir &dir)
{
    const QString fileName = listFile(dir, QStringLiteral("categories.xml"));
    if (fileName.isEmpty())
        return;
    const QList<Category> categories = XmlCategoryParser().readFile(fileName);
    for (const Category &category : categories)
        registerCategory(category);
}

void Db::readVendorsFromDir(const QDir &dir)
{
    const QString fileName = listFile(dir, QStringLiteral("vendors.xml"));
    if (fileName.isEmpty())
        return;
    const QList<Vendor> vendors = XmlVendorParser().readFile(fileName);
    for (const Vendor &vendor : vendors)
        registerVendor(vendor);
}

void Db::readTemplatesFromDir(const QDir &dir)
{
    const QFileInfoList files = templateFiles(dir);
    for (const QFileInfo &info : files) {
        const QString fileName = info.absoluteFilePath();
        // One parse for both passes; originals first, so that the file's equivalents can refer
        // to them.
        QDomDocument doc;
        const QDomElement root = xmllist::readRoot(
            fileName, QStringLiteral("Quorvel-templates"), "Error: Not a Quorvel-templates file", &doc);
        // A file that gives no root is passed over, and the rest of the folder is still read.
        if (root.isNull())
            continue;
        XmlTemplateParser parser;
        for (const Template &tmplate : parser.parseRootNode(root, fileName, XmlTemplateParser::ORIGINALS))
            registerTemplate(tmplate);
        for (const Template &tmplate : parser.parseRootNode(root, fileName, XmlTemplateParser::EQUIVALENTS))
            registerTemplate(tmplate);
    }
}

// The id decides whether a paper is new. The first one registered stays, and a later one with the
// same id changes neither the list nor the maps.
void Db::registerPaper(const Paper &paper)
{
    if (isPaperIdKnown(paper.id())) {
        qWarning() << "Duplicate paper ID: " << paper.id();
        return;
    }
    mPapers.append(paper);
    mPapersNameMap.insert(paper.name(), paper);
    mPapersIdMap.insert(paper.id(), paper);
    mPaperIds.append(paper.id());
    mPaperNames.append(paper.name());
}

void Db::registerCategory(const Category &category)
{
    if (isCategoryIdKnown(category.id())) {
        qWarning() << "Duplicate category ID: " << category.id();
        return;
    }
    mCategories.append(category);
    mCategoriesNameMap.insert(category.name(), category);
    mCategoriesIdMap.insert(category.id(), category);
    mCategoryIds.append(category.id());
    mCategoryNames.append(category.name());
}

// Vendors have no id; the name is their key.
void Db::registerVendor(const Vendor &vendor)
{
    if (isVendorNameKnown(vendor.name())) {
        qWarning() << "Duplicate vendor name: " << vendor.name();
        return;
    }
    mVendors.append(vendor);
    mVendorsNameMap.insert(vendor.name(), vendor);
    mVendorNames.append(vendor.name());
}

// Checked against both stores, so a name held by a user template is refused here as well. The list
// gives the order and the map the look-up, so both must be filled.
void Db::registerTemplate(const Template &tmplate)
{
    if (isTemplateKnown(tmplate.brand(), tmplate.part())) {
        qWarning() << "Duplicate template name: " << tmplate.name();
        return;
    }
    mTemplates.append(tmplate);
    mTemplatesNameMap.insert(tmplate.name(), tmplate);
}

// This and the similar getters return the live list and no copy: records registered later show up
// through a reference that a caller has kept.
const QList<Paper> &Db::papers()
{
    return mPapers;
}

const QStringList &Db::paperIds()
{
    return mPaperIds;
}

const QStringList &Db::paperNames()
{
    return mPaperNames;
}

const QList<Category> &Db::categories()
{
    return mCategories;
}

const QStringList &Db::categoryIds()
{
    return mCategoryIds;
}

const QStringList &Db::categoryNames()
{
    return mCategoryNames;
}

const QList<Vendor> &Db::vendors()
{
    return mVendors;
}

const QStringList &Db::vendorNames()
{
    return mVendorNames;
}

// Builds a new sorted list on each call, as the user templates are not part of mTemplates. A
// caller with several uses for it does better to keep the result.
QList<Template> Db::templates()
{
    QList<Template> list = mTemplates;
    list.reserve(mTemplates.size() + mUserTemplatesNameMap.size());
    for (const Template &tmplate : std::as_const(mUserTemplatesNameMap))
        list.append(tmplate);
    // Stable: of two names that compare equal, the system template comes first.
    std::stable_sort(list.begin(), list.end(), partNameLessThan);
    return list;
}

// The pointer leads into one of the two maps and must not be kept past a change of that map; the
// look-ups here copy the template at once. Null means that neither store has the name.
const Template *Db::findTemplate(const QString &name)
{
    auto it = mTemplatesNameMap.constFind(name);
    if (it != mTemplatesNameMap.constEnd())
        return &*it;
    it = mUserTemplatesNameMap.constFind(name);
    return it != mUserTemplatesNameMap.constEnd() ? &*it : nullptr;
}

Paper Db::lookupPaperFromName(const QString &name)
{
    return lookup(
        mPapersNameMap, name, "NULL paper name.", [&] { qWarning() << "Unknown paper name: " << name; });
}

Paper Db::lookupPaperFromId(const QString &id)
{
    return lookup(mPapersIdMap, id, "NULL paper id.", [&] { qWarning() << "Unknown paper ID: " << id; });
}

QString Db::lookupPaperIdFromName(const QString &name)
{
    return lookupPaperFromName(name).id();
}

QString Db::lookupPaperNameFromId(const QString &id)
{
    return lookupPaperFromId(id).name();
}

Category Db::lookupCategoryFromName(const QString &name)
{
    return lookup(mCategoriesNameMap, name, "NULL category name.",
        [&] { qWarning().noquote() << QStringLiteral("Unknown category name: \"%1\".").arg(name); });
}

Category Db::lookupCategoryFromId(const QString &id)
{
    return lookup(mCategoriesIdMap, id, "NULL category id.",
        [&] { qWarning().noquote() << QStringLiteral("Unknown category ID: \"%1\".").arg(id); });
}

// An unknown or empty name gives an empty id, that of a default Category; the warning has been
// written by the look-up.
QString Db::lookupCategoryIdFromName(const QString &name)
{
    return lookupCategoryFromName(name).id();
}

QString Db::lookupCategoryNameFromId(const QString &id)
{
    return lookupCategoryFromId(id).name();
}

Vendor Db::lookupVendorFromName(const QString &name)
{
    return lookup(
        mVendorsNameMap, name, "NULL vendor name.", [&] { qWarning() << "Unknown vendor name: " << name; });
}

QString Db::lookupVendorUrlFromName(const QString &name)
{
    return lookupVendorFromName(name).url();
}

// Does not use lookup(), because that searches one map and a template can be in either of two.
Template Db::lookupTemplateFromName(const QString &name)
{
    if (name.isEmpty()) {
        qWarning() << "NULL template name.";
        return Template();
    }
    if (const Template *found = findTemplate(name))
        return *found;
    qWarning() << "Unknown template name: " << name;
    return Template();
}

Template Db::lookupTemplateFromBrandPart(const QString &brand, const QString &part)
{
    if (brand.isEmpty() || part.isEmpty()) {
        qWarning() << "NULL template brand and/or part.";
        return Template();
    }
    if (const Template *found = findTemplate(Template::brandPartToName(brand, part)))
        return *found;
    qWarning() << "Unknown template brand, part: " << brand << ", " << part;
    return Template();
}

// Searches the user templates alone, so the brand and part of a system template give the empty
// template here, while lookupTemplateFromBrandPart finds it.
Template Db::lookupUserTemplateFromBrandPart(const QString &brand, const QString &part)
{
    if (brand.isEmpty() || part.isEmpty()) {
        qWarning() << "NULL template brand and/or part.";
        return Template();
    }
    return lookup(mUserTemplatesNameMap, Template::brandPartToName(brand, part), "",
        [&] { qWarning() << "Unknown user template brand, part: " << brand << ", " << part; });
}

bool Db::isPaperIdKnown(const QString &id)
{
    return mPapersIdMap.contains(id);
}

bool Db::isCategoryIdKnown(const QString &id)
{
    return mCategoriesIdMap.contains(id);
}

bool Db::isVendorNameKnown(const QString &name)
{
    return mVendorsNameMap.contains(name);
}

// The rule that a name exists once across both stores rests on this check: each method that adds a
// template asks it first.
bool Db::isTemplateKnown(const QString &brand, const QString &part)
{
    return isSystemTemplateKnown(brand, part) || isUserTemplateKnown(brand, part);
}

bool Db::isSystemTemplateKnown(const QString &brand, const QString &part)
{
    return mTemplatesNameMap.contains(Template::brandPartToName(brand, part));
}

bool Db::isUserTemplateKnown(const QString &brand, const QString &part)
{
    return mUserTemplatesNameMap.contains(Template::brandPartToName(brand, part));
}

// The template itself is left out by its name. The others are tested one by one, user templates
// included, and come in the sorted order of templates().
QStringList Db::getNameListOfSimilarTemplates(const QString &name)
{
    const Template tmplate = lookupTemplateFromName(name);
    if (tmplate.isNull()) {
        qWarning() << "Unknown template name: " << name;
        return {};
    }
    QStringList names;
    const QList<Template> all = templates();
    for (const Template &other : all) {
        if (other.name() != name && tmplate.isSimilarTo(other))
            names.append(other.name());
    }
    return names;
}

// Brand "Acme" and part "A_1" give "Acme_A%5F1.template". The only bare "_" is the joint, so two
// different pairs never share a file, and the ending matches a pattern of templateFiles, by which
// the file is found at the next start.
QString Db::userTemplateFileName(const QString &brand, const QString &part)
{
    return FileUtil::userTemplatesDir().filePath(escapedNamePart(brand, true) + QLatin1Char('_')
        + escapedNamePart(part, false) + QLatin1String(".template"));
}

// The file is written before the map is touched: after a failed write the template is not known,
// and it can be registered again. A refusal shows only in the warning; a caller that must know can
// ask isUserTemplateKnown afterwards.
void Db::registerUserTemplate(const Template &tmplate)
{
    if (isTemplateKnown(tmplate.brand(), tmplate.part())) {
        qWarning() << "Duplicate template name: " << tmplate.name();
        return;
    }
    const QString fileName = userTemplateFileName(tmplate.brand(), tmplate.part());
    // Brand and part are free text: refuse anything that would leave the user templates folder.
    if (tmplate.isNull() || !isSafeFileNamePart(tmplate.brand()) || !isSafeFileNamePart(tmplate.part())) {
        qWarning() << "Problem writing user template" << fileName;
        return;
    }
    if (!XmlTemplateVidavav().writeTemplate(tmplate, fileName)) {
        qWarning() << "Problem writing user template" << fileName;
        return;
    }
    // The stored copy differs from the one passed in: it carries the file name, by which a later
    // replacement or deletion finds the file, and the user mark, without which
    // deleteUserTemplateByBrandPart refuses it.
    Template stored = tmplate;
    stored.setFileName(fileName);
    stored.setIsUserDefined(true);
    mUserTemplatesNameMap.insert(stored.name(), stored);
    Settings::addToRecentTemplateList(stored.name());
}

bool Db::replaceUserTemplate(const Template &tmplate)
{
    // Only a user template already known can be replaced. Different pairs can join to one name, so
    // brand and part are compared as well; otherwise the template of another pair would be
    // overwritten.
    const auto found = mUserTemplatesNameMap.constFind(tmplate.name());
    if (found == mUserTemplatesNameMap.constEnd() || found->brand() != tmplate.brand()
        || found->part() != tmplate.part()) {
        qWarning() << "Not a user defined template:" << tmplate.name();
        return false;
    }
    const Template old = *found;
    const QString fileName = userTemplateFileName(tmplate.brand(), tmplate.part());
    if (tmplate.isNull() || !isSafeFileNamePart(tmplate.brand()) || !isSafeFileNamePart(tmplate.part())
        || !XmlTemplateVidavav().writeTemplate(tmplate, fileName)) {
        qWarning() << "Problem writing user template" << fileName;
        return false;
    }
    // Written first, so that a failed write leaves the old template where it was; it leaves
    // the file it came from only when that is another file.
    const QString oldFile = QFileInfo(old.fileName()).canonicalFilePath();
    // A template loaded from "aaa.template" is now saved as, say, "Acme_12.template". Left in the
    // old file too, it would be read from there first at the next start, as files come in name
    // order, and the old state would win. Paths are compared in canonical form, so that a link to
    // the file just written is not mistaken for another file.
    if (!oldFile.isEmpty() && oldFile != QFileInfo(fileName).canonicalFilePath()
        && isInsideDir(old.fileName(), FileUtil::userTemplatesDir()))
        removeTemplateFromFile(old.fileName(), old.brand(), old.part());
    Template stored = tmplate;
    stored.setFileName(fileName);
    stored.setIsUserDefined(true);
    mUserTemplatesNameMap.insert(stored.name(), stored);
    Settings::addToRecentTemplateList(stored.name());
    return true;
}

void Db::deleteUserTemplateByBrandPart(const QString &brand, const QString &part)
{
    // A copy, not a reference into the map: its name, brand, part and file name are still needed
    // after the entry has been removed.
    const Template tmplate = lookupUserTemplateFromBrandPart(brand, part);
    if (tmplate.isNull() || !tmplate.isUserDefined()) {
        qWarning() << "Not a user defined template:" << tmplate.name();
        return;
    }
    // The template found goes, by its own brand and part: another pair may join to its name.
    mUserTemplatesNameMap.remove(tmplate.name());
    // A user template's file always lies in the user templates folder; never touch another.
    if (isInsideDir(tmplate.fileName(), FileUtil::userTemplatesDir()))
        removeTemplateFromFile(tmplate.fileName(), tmplate.brand(), tmplate.part());
}

void Db::readUserTemplatesFromDir(const QDir &dir)
{
    const QFileInfoList files = templateFiles(dir);
    for (const QFileInfo &info : files) {
        const QString fileName = info.absoluteFilePath();
        // Equivalents are not read from user files. The files are only read here: a user
        // template is written when it is saved, never on loading.
        const QList<Template> list = XmlTemplateParser().readFile(fileName);
        for (const Template &tmplate : list) {
            // Also catches a pair that occurs twice among the user files: the one read first, in
            // file-name order, stays.
            if (isTemplateKnown(tmplate.brand(), tmplate.part())) {
                qWarning() << "Duplicate template name: " << tmplate.name();
                continue;
            }
            // The real file is recorded, which need not be the one userTemplateFileName would
            // give: a file here may have a free name or hold several templates.
            Template stored = tmplate;
            stored.setFileName(fileName);
            stored.setIsUserDefined(true);
            mUserTemplatesNameMap.insert(stored.name(), stored);
            Settings::addToRecentTemplateList(stored.name());
        }
    }
}

// The dumps go to the debug output, sizes in points, with an empty line after each list.
void Db::printKnownPapers()
{
    qDebug() << "KNOWN PAPERS:";
    for (const Paper &p : std::as_const(mPapers)) {
        qDebug() << "paper "
                 << "id=" << p.id() << ", "
                 << "name=" << p.name() << ", "
                 << "width=" << p.width().pt() << "pts, "
                 << "height=" << p.height().pt() << "pts, "
                 << "pwg_class=" << p.pwgClass() << "type=" << int(p.type());
    }
    qDebug();
}

void Db::printKnownCategories()
{
    qDebug() << "KNOWN CATEGORIES:";
    for (const Category &c : std::as_const(mCategories))
        qDebug() << "category "
                 << "id=" << c.id() << ", "
                 << "name=" << c.name();
    qDebug();
}

void Db::printKnownVendors()
{
    qDebug() << "KNOWN VENDORS:";
    for (const Vendor &v : std::as_const(mVendors))
        qDebug() << "vendor "
                 << "name='" << v.name() << ", "
                 << "url='" << v.url();
    qDebug();
}

// Lists mTemplates only, in its stored order; user templates do not appear.
void Db::printKnownTemplates()
{
    qDebug() << "KNOWN TEMPLATES:";
    for (const Template &t : std::as_const(mTemplates)) {
        qDebug() << "template "
                 << "brand=" << t.brand() << ", "
                 << "part=" << t.part() << ", "
                 << "description=" << t.description();
    }
    qDebug();
}

} // namespace quorvel::model
