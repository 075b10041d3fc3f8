#pragma once

#include "model/Variable.h"

#include <QMap>
#include <QObject>
#include <QString>

namespace quorvel::model {

// The user variables of a document: the map from name to variable itself, with a change
// signal. Every insert keys the variable by its own name.
class Variables : public QObject, public QMap<QString, Variable>
{
    Q_OBJECT

public:
    Variables();
    // A parentless, unconnected copy holding the same variables (the page renderer's
    // private set, advanced during output without touching the document).
    Variables(const Variables& other);

    bool hasVariable(const QString& name) const;
    void addVariable(const Variable& variable);
    void deleteVariable(const QString& name);
    void replaceVariable(const QString& name, const Variable& variable);
    void copy(const Variables& other);

    // name=value definitions (the batch program's defines): an existing variable takes the
    // value as its new initial value and restarts from it; an unknown name becomes a new
    // string variable.
    void setVariables(const QMap<QString, QString>& definitions);

    void resetVariables();
    void resetOnCopyVariables();
    void incrementVariablesOnItem();
    void incrementVariablesOnCopy();
    void incrementVariablesOnPage();

signals:
    void changed();
};

} // namespace quorvel::model
