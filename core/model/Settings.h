#pragma once

#include "templates/Distance.h"
#include "templates/Units.h"

#include <QListView>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

namespace quorvel::model {

// The user's preferences shared by the label core and the designer, over the store of the
// running application (organisation and application name set before init()). Getters read
// through QSettings on every call; every setter writes at once and then emits changed(),
// except setRecentPrinter().
class Settings : public QSettings
{
    Q_OBJECT

public:
    enum PageSizeFamily { ISO = 0, US = 1 };
    enum GridOrigin { TOP_LEFT = 0, CENTER = 1 };

    ~Settings() override;

    static void init();
    // A program that opens projects no user chose in it (the batch renderer) keeps no recent
    // lists: nobody picks from them there, and renders running side by side would only wait for
    // each other's lock on the settings file.
    static void setRecentListsKept(bool kept);
    // Created on first use when init() has not run.
    static Settings *instance();
    static bool isInitialized();

    static QStringList supportedInterfaceLanguages();
    static int maxRecentFiles();

    // Locale
    static Units units();
    static void setUnits(const Units &units);
    static QString interfaceLanguage();
    static void setInterfaceLanguage(const QString &language);
    static PageSizeFamily preferedPageSizeFamily();
    static void setPreferedPageSizeFamily(PageSizeFamily family);

    // Search
    static bool searchIsoPaperSizes();
    static void setSearchIsoPaperSizes(bool search);
    static bool searchUsPaperSizes();
    static void setSearchUsPaperSizes(bool search);
    static bool searchOtherPaperSizes();
    static void setSearchOtherPaperSizes(bool search);
    static bool searchAllCategories();
    static void setSearchAllCategories(bool search);
    static QStringList searchCategoryList();
    static void setSearchCategoryList(const QStringList &categoryIds);

    // TemplatePicker
    static QListView::ViewMode templatePickerMode();
    static void setTemplatePickerMode(QListView::ViewMode mode);

    // Recent
    static QStringList recentTemplateList();
    static void addToRecentTemplateList(const QString &name);
    static QStringList recentFileList();
    static void addToRecentFileList(const QString &path);
    static void removeFromRecentFileList(const QString &path);
    static QString recentPrinter();
    static void setRecentPrinter(const QString &printerName);

    // Grid
    static GridOrigin gridOrigin();
    static void setGridOrigin(GridOrigin origin);
    static Distance gridSpacing();
    static void setGridSpacing(Distance spacing);
    static void resetGridSpacing();
    static int gridSubdivisionCount();
    static void setGridSubdivisionCount(int count);
    static void resetGridSubdivisionCount();

    // Prepress defaults of new documents
    static Distance prepressBleed();
    static void setPrepressBleed(Distance bleed);
    static Distance prepressMargin();
    static void setPrepressMargin(Distance margin);
    static Distance prepressSafety();
    static void setPrepressSafety(Distance safety);

    // ColorManagement (soft proof)
    static bool softProofPreviewEnabled();
    static void setSoftProofPreviewEnabled(bool enabled);
    static QString softProofSourceIccPath();
    static void setSoftProofSourceIccPath(const QString &path);
    static QString softProofDestinationIccPath();
    static void setSoftProofDestinationIccPath(const QString &path);
    static QString softProofRenderingIntent();
    static void setSoftProofRenderingIntent(const QString &intent);
    static bool softProofBlackPointCompensation();
    static void setSoftProofBlackPointCompensation(bool enabled);

signals:
    void changed();

private:
    Settings();

    static QVariant read(const QString &group, const QString &key, const QVariant &defaultValue);
    static void write(const QString &group, const QString &key, const QVariant &value);
    static void remove(const QString &group, const QString &key);
    static void addToRecentList(const QString &key, const QString &entry, int maxEntries);

    static std::unique_ptr<Settings> mInstance;
    static bool mRecentListsKept;
};

} // namespace quorvel::model
