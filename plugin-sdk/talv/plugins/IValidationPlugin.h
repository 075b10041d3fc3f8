#pragma once

#include "IPlugin.h"
#include "ValidationReport.h"

#include <QVariantMap>

#define TALV_IVALIDATIONPLUGIN_IID "com.talv.plugins.IValidationPlugin/1.0"

namespace quorvel {
namespace model {
class Model;
} // namespace model
} // namespace quorvel

namespace talv {
namespace plugins {

// Kind "validation": checks a label document and reports its findings.
class IValidationPlugin : public IPlugin
{
public:
    virtual QString validationDomain() const = 0;
    virtual ValidationReport validateDocument(const quorvel::model::Model &model, const QVariantMap &options)
        = 0;
};

} // namespace plugins
} // namespace talv

Q_DECLARE_INTERFACE(talv::plugins::IValidationPlugin, TALV_IVALIDATIONPLUGIN_IID)
