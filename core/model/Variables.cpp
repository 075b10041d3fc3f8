/*
 * Keeps the variables in a map sorted by name and passes each output event on to every one of
 * them. Adding, deleting and replacing emit changed(); resets and increments move just the
 * counters and stay silent. resetVariables() takes all counters back to their start, from which
 * the item, copy and page calls advance them.
 */
#include "model/Variables.h"

namespace quorvel::model {

Variables::Variables() = default;

Variables::Variables(const Variables& other) : QObject(nullptr), QMap<QString, Variable>(other) {}

bool Variables::hasVariable(const QString& name) const
{
    return contains(name);
}

void Variables::addVariable(const Variable& variable)
{
    // A variable already stored under the same name is overwritten, as the map holds one value per
    // key.
    insert(variable.name(), variable);
    emit changed();
}

void Variables::deleteVariable(const QString& name)
{
    remove(name);
    emit changed();
}

void Variables::replaceVariable(const QString& name, const Variable& variable)
{
    // Removing the old name first lets a rename from "a" to "b" leave no "a" behind.
    remove(name);
    insert(variable.name(), variable);
    emit changed();
}

void Variables::copy(const Variables& other)
{
    clear();
    for (const Variable& variable : other)
        insert(variable.name(), variable);
}

void Variables::setVariables(const QMap<QString, QString>& definitions)
{
    for (auto it = definitions.constBegin(); it != definitions.constEnd(); ++it) {
        auto existing = find(it.key());
        if (existing != end()) {
            existing->setInitialValue(it.value());
            // Without this a counting variable would go on printing its old start value.
            existing->resetValue();
        } else {
            addVariable(Variable(Variable::String, it.key(), it.value(), Variable::Never,
                                 QStringLiteral("0")));
        }
    }
}

void Variables::resetVariables()
{
    for (Variable& variable : *this)
        variable.resetValue();
}

void Variables::resetOnCopyVariables()
{
    for (Variable& variable : *this) {
        // Per-item and per-page counters run on across copies; a per-copy one goes back to its
        // initial value.
        if (variable.increment() == Variable::PerCopy)
            variable.resetValue();
    }
}

void Variables::incrementVariablesOnItem()
{
    for (Variable& variable : *this)
        variable.incrementValueOnItem();
}

void Variables::incrementVariablesOnCopy()
{
    for (Variable& variable : *this)
        variable.incrementValueOnCopy();
}

void Variables::incrementVariablesOnPage()
{
    for (Variable& variable : *this)
        variable.incrementValueOnPage();
}

} // namespace quorvel::model
