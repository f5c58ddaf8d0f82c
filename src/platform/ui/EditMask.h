#pragma once
// The host's edit masks, "mask;store-literals;blank" ("999.999.999-99;0;_"),
// in Qt's input-mask syntax. Host positions: '0' digit, '9' digit or blank,
// '#' digit, sign or blank, 'L'/'l' letter, 'A'/'a' letter or digit, 'C'/'c'
// any character (capital: required); '>' and '<' turn to capitals or small
// letters, "<>" stops it; '\' makes the next character a literal; '_' is a
// blank literal; '!' (blanks trimmed) has no Qt counterpart and is dropped;
// any other character is a literal. Second part "0": the text is stored
// without the literals. Third part: the blank shown in empty places ('_'
// when missing).
#include <QString>

namespace kavri::ui {

struct InputMask {
    QString qtMask;  // empty: no mask
    bool storeLiterals = true;
};

InputMask FromHostMask(const QString& hostMask);

// The date mask of the date edits, and of every data-aware edit on a date column that has no mask of its own.
extern const QString kMascaraData;

// What was typed into the places of a Qt input mask, without its literals
// and blanks ("12345678901" for "123.456.789-01").
QString EnteredCharacters(const QString& qtMask, const QString& displayText);

}  // namespace kavri::ui
