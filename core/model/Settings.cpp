/*
 * Keeps user preferences in one lazily created QSettings object that the static getters and
 * setters share. A getter passes its group, key and fallback to read(), then turns the stored text
 * or variant into a typed value; a setter does the reverse through write() and then signals
 * listeners. Defaults are worked out at read time, many of them from the system locale, and are
 * not stored, so an unset preference follows the system. Where values have a limited range or a
 * fixed list, they are normalised both when written and when read, because the store may hold text
 * that no setter here produced.
 */
#include "model/Settings.h"

#include "model/ColorManagement.h"

#include <QLocale>
#include <QPrinterInfo>

namespace quorvel::model {

std::unique_ptr<Settings> Settings::mInstance;
// Gates additions to the recent lists only; reading them and removing a file still work when it is
// false.
bool Settings::mRecentListsKept = true;

namespace {

// Group names are part of the stored format: renaming one makes the values users already saved
// under it unreachable.
const QString kLocale = QStringLiteral("Locale");
const QString kSearch = QStringLiteral("Search");
const QString kTemplatePicker = QStringLiteral("TemplatePicker");
const QString kRecent = QStringLiteral("Recent");
const QString kGrid = QStringLiteral("Grid");
const QString kPrepress = QStringLiteral("Prepress");
const QString kColorManagement = QStringLiteral("ColorManagement");

constexpr int kMaxRecentFiles = 5;
constexpr int kMaxRecentTemplates = 10;
constexpr int kMinSubdivisions = 1;
constexpr int kMaxSubdivisions = 16;
constexpr int kDefaultSubdivisions = 4;

const QString kDefaultIntent = QStringLiteral("relative-colorimetric");

bool usesUsMeasurement()
{
    // Only the US system counts here. A locale that reports the UK imperial system gets the metric
    // defaults.
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
}

// Paper preferences follow the territory, not the measurement system.
bool isUsOrCanada()
{
    // A Canadian system that measures in metric therefore gets millimetres together with US paper
    // sizes.
    const QLocale::Territory territory = QLocale::system().territory();
    return territory == QLocale::UnitedStates || territory == QLocale::Canada;
}

// Maps a language code to one the program offers. " fr " becomes "fr", "zh" becomes "zh_CN", and
// an unknown or differently cased code such as "FR" becomes "system".
QString normalizedLanguage(const QString &language)
{
    QString code = language.trimmed();
    if (code == QLatin1String("zh"))
        code = QStringLiteral("zh_CN");
    return Settings::supportedInterfaceLanguages().contains(code) ? code : QStringLiteral("system");
}

// The match is exact and case-sensitive; a name that is not on the list gives kDefaultIntent.
QString normalizedIntent(const QString &intent)
{
    return ColorManagement::supportedRenderingIntents().contains(intent) ? intent : kDefaultIntent;
}

// Brings the count into 1 to 16: 0 gives 1, 40 gives 16.
int clampedSubdivisions(int count)
{
    return std::clamp(count, kMinSubdivisions, kMaxSubdivisions);
}

// Lengths are written in the current display units, never below zero.
QString nonNegativeLengthText(Distance d)
{
    return (d.pt() > 0 ? d : Distance()).toString(Settings::units());
}

} // namespace

// QSettings picks its store from the application's names at construction, so setting them after
// the first access has no effect on this object.
Settings::Settings()
    : QSettings()
{ }

Settings::~Settings() = default;

void Settings::init()
{
    // A repeated call keeps the existing object, so connections made to its changed() signal stay
    // in place.
    if (!mInstance)
        mInstance.reset(new Settings());
}

// The pointer remains owned by mInstance; callers must not delete it.
Settings *Settings::instance()
{
    init();
    return mInstance.get();
}

bool Settings::isInitialized()
{
    // Does not create the object, unlike instance(), so it can be asked without side effects.
    return mInstance != nullptr;
}

QStringList Settings::supportedInterfaceLanguages()
{
    // Both "zh" and "zh_CN" are accepted names, but normalizedLanguage() turns the first into the
    // second, so interfaceLanguage() never returns "zh".
    return { QStringLiteral("system"), QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("it"),
        QStringLiteral("es"), QStringLiteral("de"), QStringLiteral("ja"), QStringLiteral("zh"),
        QStringLiteral("zh_CN") };
}

int Settings::maxRecentFiles()
{
    return kMaxRecentFiles;
}

// Returns defaultValue when the key is absent, without storing it.
QVariant Settings::read(const QString &group, const QString &key, const QVariant &defaultValue)
{
    Settings *s = instance();
    s->beginGroup(group);
    const QVariant value = s->value(key, defaultValue);
    // The group is state of the shared object. Left open, it would prefix the next access, and
    // "Locale/units" would be looked up as "Recent/Locale/units".
    s->endGroup();
    return value;
}

// Stores the value without signalling; the public setters emit changed() themselves, after this
// returns.
void Settings::write(const QString &group, const QString &key, const QVariant &value)
{
    Settings *s = instance();
    s->beginGroup(group);
    s->setValue(key, value);
    s->endGroup();
}

void Settings::remove(const QString &group, const QString &key)
{
    Settings *s = instance();
    s->beginGroup(group);
    // The qualified name is needed because the two-argument remove() of this class hides the
    // inherited one. The key must not be empty: QSettings would then remove the whole group.
    s->QSettings::remove(key);
    s->endGroup();
}

// ---- Locale

Units Settings::units()
{
    // Computed on each read, so a user who never chose a unit follows a change of the system
    // locale.
    const QString fallback = usesUsMeasurement() ? QStringLiteral("in") : QStringLiteral("mm");
    return Units(read(kLocale, QStringLiteral("units"), fallback).toString());
}

void Settings::setUnits(const Units &units)
{
    write(kLocale, QStringLiteral("units"), units.toIdString());
    // Emitted after the write, so that a directly connected slot reads the new value. It is sent
    // even when the value did not change; a slot that calls a setter unconditionally would trigger
    // itself again.
    emit instance()->changed();
}

QString Settings::interfaceLanguage()
{
    // Normalised on reading too, since the store may hold a code that is no longer or never was
    // offered.
    return normalizedLanguage(
        read(kLocale, QStringLiteral("interfaceLanguage"), QStringLiteral("system")).toString());
}

void Settings::setInterfaceLanguage(const QString &language)
{
    write(kLocale, QStringLiteral("interfaceLanguage"), normalizedLanguage(language));
    emit instance()->changed();
}

Settings::PageSizeFamily Settings::preferedPageSizeFamily()
{
    const QString fallback = isUsOrCanada() ? QStringLiteral("us") : QStringLiteral("iso");
    const QString stored = read(kLocale, QStringLiteral("preferedPageSizeFamily"), fallback).toString();
    // Only the exact text "iso" selects ISO; other stored text reads as US.
    return stored == QLatin1String("iso") ? ISO : US;
}

void Settings::setPreferedPageSizeFamily(PageSizeFamily family)
{
    // Stored as a word and not as the enum number, so the enum values can change without altering
    // saved preferences.
    write(kLocale, QStringLiteral("preferedPageSizeFamily"),
        family == US ? QStringLiteral("us") : QStringLiteral("iso"));
    emit instance()->changed();
}

// ---- Search

bool Settings::searchIsoPaperSizes()
{
    // Without stored values, this and searchUsPaperSizes() are opposites: in Canada this is false
    // and the other true. Once stored, the two are independent.
    return read(kSearch, QStringLiteral("isoPaperSizes"), !isUsOrCanada()).toBool();
}

void Settings::setSearchIsoPaperSizes(bool search)
{
    write(kSearch, QStringLiteral("isoPaperSizes"), search);
    emit instance()->changed();
}

bool Settings::searchUsPaperSizes()
{
    return read(kSearch, QStringLiteral("usPaperSizes"), isUsOrCanada()).toBool();
}

void Settings::setSearchUsPaperSizes(bool search)
{
    write(kSearch, QStringLiteral("usPaperSizes"), search);
    emit instance()->changed();
}

bool Settings::searchOtherPaperSizes()
{
    return read(kSearch, QStringLiteral("otherPaperSizes"), true).toBool();
}

void Settings::setSearchOtherPaperSizes(bool search)
{
    write(kSearch, QStringLiteral("otherPaperSizes"), search);
    emit instance()->changed();
}

bool Settings::searchAllCategories()
{
    return read(kSearch, QStringLiteral("allCategories"), true).toBool();
}

void Settings::setSearchAllCategories(bool search)
{
    write(kSearch, QStringLiteral("allCategories"), search);
    emit instance()->changed();
}

QStringList Settings::searchCategoryList()
{
    // Kept apart from the "allCategories" flag: changing either one leaves the other as stored.
    return read(kSearch, QStringLiteral("categoryList"), QStringList()).toStringList();
}

void Settings::setSearchCategoryList(const QStringList &categoryIds)
{
    write(kSearch, QStringLiteral("categoryList"), categoryIds);
    emit instance()->changed();
}

// ---- TemplatePicker

QListView::ViewMode Settings::templatePickerMode()
{
    const QString stored
        = read(kTemplatePicker, QStringLiteral("viewMode"), QStringLiteral("icon")).toString();
    // Text other than "icon" gives the list mode.
    return stored == QLatin1String("icon") ? QListView::IconMode : QListView::ListMode;
}

void Settings::setTemplatePickerMode(QListView::ViewMode mode)
{
    write(kTemplatePicker, QStringLiteral("viewMode"),
        mode == QListView::IconMode ? QStringLiteral("icon") : QStringLiteral("list"));
    emit instance()->changed();
}

// ---- Recent

void Settings::setRecentListsKept(bool kept)
{
    // Held in memory for this process only: it is not stored and changed() is not emitted.
    mRecentListsKept = kept;
}

void Settings::addToRecentList(const QString &key, const QString &entry, int maxEntries)
{
    // Returning before the read means the store is not touched and no signal is sent.
    if (!mRecentListsKept)
        return;
    QStringList list = read(kRecent, key, QStringList()).toStringList();
    // Removing the entry first keeps it unique and moves it to the front: with a, b, c stored,
    // adding c gives c, a, b.
    list.removeAll(entry);
    list.prepend(entry);
    // A loop, because the stored list may be longer than the present limit by more than one. With
    // five files a to e stored, adding f gives f, a, b, c, d.
    while (list.size() > maxEntries)
        list.removeLast();
    write(kRecent, key, list);
    emit instance()->changed();
}

QStringList Settings::recentTemplateList()
{
    return read(kRecent, QStringLiteral("templates"), QStringList()).toStringList();
}

void Settings::addToRecentTemplateList(const QString &name)
{
    addToRecentList(QStringLiteral("templates"), name, kMaxRecentTemplates);
}

QStringList Settings::recentFileList()
{
    return read(kRecent, QStringLiteral("files"), QStringList()).toStringList();
}

void Settings::addToRecentFileList(const QString &path)
{
    addToRecentList(QStringLiteral("files"), path, kMaxRecentFiles);
}

// Works whether or not recent lists are kept, and writes and signals even when the path was not
// listed.
void Settings::removeFromRecentFileList(const QString &path)
{
    QStringList list = recentFileList();
    list.removeAll(path);
    write(kRecent, QStringLiteral("files"), list);
    emit instance()->changed();
}

QString Settings::recentPrinter()
{
    // Asking the print system is only worth it when nothing is stored.
    const QVariant stored = read(kRecent, QStringLiteral("printer"), QVariant());
    // Validity, not emptiness, decides: a stored empty name is returned as it is, and the system
    // default is used only when the key is absent.
    return stored.isValid() ? stored.toString() : QPrinterInfo::defaultPrinterName();
}

void Settings::setRecentPrinter(const QString &printerName)
{
    write(kRecent, QStringLiteral("printer"), printerName);
}

// ---- Grid

Settings::GridOrigin Settings::gridOrigin()
{
    const QString stored = read(kGrid, QStringLiteral("origin"), QStringLiteral("top_left")).toString();
    // Text other than "top_left" gives CENTER.
    return stored == QLatin1String("top_left") ? TOP_LEFT : CENTER;
}

void Settings::setGridOrigin(GridOrigin origin)
{
    write(kGrid, QStringLiteral("origin"),
        origin == TOP_LEFT ? QStringLiteral("top_left") : QStringLiteral("center"));
    emit instance()->changed();
}

Distance Settings::gridSpacing()
{
    // The fallback is 9 pt, which is 9/72 = 0.125 in, for US measurement and 5 mm otherwise. It is
    // made as text so that stored and default values pass through the same parsing.
    const QString fallback
        = usesUsMeasurement() ? Distance::pt(9).toString(Units::in()) : Distance::mm(5).toString(Units::mm());
    return Distance::fromString(read(kGrid, QStringLiteral("spacing"), fallback).toString());
}

void Settings::setGridSpacing(Distance spacing)
{
    write(kGrid, QStringLiteral("spacing"), spacing.toString(units()));
    emit instance()->changed();
}

void Settings::resetGridSpacing()
{
    // Removing the key, instead of writing a default, lets gridSpacing() choose its fallback from
    // the locale again.
    remove(kGrid, QStringLiteral("spacing"));
    emit instance()->changed();
}

int Settings::gridSubdivisionCount()
{
    // Text that is not a number converts to 0 and so gives 1, not the default of 4, which applies
    // only when the key is absent.
    return clampedSubdivisions(read(kGrid, QStringLiteral("subdivisions"), kDefaultSubdivisions).toInt());
}

void Settings::setGridSubdivisionCount(int count)
{
    write(kGrid, QStringLiteral("subdivisions"), clampedSubdivisions(count));
    emit instance()->changed();
}

void Settings::resetGridSubdivisionCount()
{
    remove(kGrid, QStringLiteral("subdivisions"));
    emit instance()->changed();
}

// ---- Prepress

Distance Settings::prepressBleed()
{
    // The fallback is written in millimetres whatever the display units are, so the default bleed
    // is 2 mm for everyone.
    return Distance::fromString(
        read(kPrepress, QStringLiteral("bleed"), Distance::mm(2).toString(Units::mm())).toString());
}

void Settings::setPrepressBleed(Distance bleed)
{
    // A negative bleed is stored as zero, not refused; the caller learns of it only by reading the
    // value back.
    write(kPrepress, QStringLiteral("bleed"), nonNegativeLengthText(bleed));
    emit instance()->changed();
}

Distance Settings::prepressMargin()
{
    return Distance::fromString(
        read(kPrepress, QStringLiteral("margin"), Distance::mm(3).toString(Units::mm())).toString());
}

void Settings::setPrepressMargin(Distance margin)
{
    write(kPrepress, QStringLiteral("margin"), nonNegativeLengthText(margin));
    emit instance()->changed();
}

Distance Settings::prepressSafety()
{
    return Distance::fromString(
        read(kPrepress, QStringLiteral("safety"), Distance::mm(2).toString(Units::mm())).toString());
}

void Settings::setPrepressSafety(Distance safety)
{
    write(kPrepress, QStringLiteral("safety"), nonNegativeLengthText(safety));
    emit instance()->changed();
}

// ---- ColorManagement

bool Settings::softProofPreviewEnabled()
{
    return read(kColorManagement, QStringLiteral("softProofPreviewEnabled"), false).toBool();
}

void Settings::setSoftProofPreviewEnabled(bool enabled)
{
    write(kColorManagement, QStringLiteral("softProofPreviewEnabled"), enabled);
    emit instance()->changed();
}

QString Settings::softProofSourceIccPath()
{
    return read(kColorManagement, QStringLiteral("softProofSourceIccPath"), QString()).toString();
}

void Settings::setSoftProofSourceIccPath(const QString &path)
{
    write(kColorManagement, QStringLiteral("softProofSourceIccPath"), path);
    emit instance()->changed();
}

QString Settings::softProofDestinationIccPath()
{
    return read(kColorManagement, QStringLiteral("softProofDestinationIccPath"), QString()).toString();
}

void Settings::setSoftProofDestinationIccPath(const QString &path)
{
    write(kColorManagement, QStringLiteral("softProofDestinationIccPath"), path);
    emit instance()->changed();
}

QString Settings::softProofRenderingIntent()
{
    // Checked against the supported list on reading as well as on writing, so callers get a listed
    // name or the default.
    return normalizedIntent(
        read(kColorManagement, QStringLiteral("softProofRenderingIntent"), kDefaultIntent).toString());
}

void Settings::setSoftProofRenderingIntent(const QString &intent)
{
    write(kColorManagement, QStringLiteral("softProofRenderingIntent"), normalizedIntent(intent));
    emit instance()->changed();
}

bool Settings::softProofBlackPointCompensation()
{
    // On by default, while the preview itself is off until the user enables it.
    return read(kColorManagement, QStringLiteral("softProofBlackPointCompensation"), true).toBool();
}

void Settings::setSoftProofBlackPointCompensation(bool enabled)
{
    write(kColorManagement, QStringLiteral("softProofBlackPointCompensation"), enabled);
    emit instance()->changed();
}

} // namespace quorvel::model
