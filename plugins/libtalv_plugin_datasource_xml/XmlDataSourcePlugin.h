#pragma once

#include "DataSourcePlugin.h"

class QDomElement;

// Reads merge records from an XML file: every element named by "recordElement" becomes one
// record of text values, from its attributes and from the text of its child elements.
class XmlDataSourcePlugin : public talv::plugins::DataSourcePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.talv.plugins.IPlugin/1.0" FILE "plugin.json")

public:
    XmlDataSourcePlugin();

    bool open(const talv::plugins::DataSourceConfig &config) override;
    QVariantMap recordFromElement(const QDomElement &element, bool includeAttributes,
        const QString &attributePrefix, bool includeChildText, const QString &childSeparator) const;
};
