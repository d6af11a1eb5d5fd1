#pragma once
#include <QString>

#include <functional>
#include <vector>

class QLineEdit;

// One check of a handler: a test and the message shown when it fails.
struct FieldCheck {
    std::function<bool()> passes;
    QString message;
};

// Runs the checks in their order; the first that fails shows its message and ends the handler.
void RequireAll(const std::vector<FieldCheck>& checks);

// The tests the windows' check tables are made of. A value test reads the field unguarded, so a
// text that is no number fails there with the conversion error.
std::function<bool()> IsNumberTest(const QLineEdit* field);
std::function<bool()> PositiveTest(const QLineEdit* field);
std::function<bool()> NonNegativeTest(const QLineEdit* field);
std::function<bool()> BelowOneTest(const QLineEdit* field);
