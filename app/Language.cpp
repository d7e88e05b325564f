// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <gui/NumberLocale.h>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace {

// Decides which language applies and swaps the translators to match. The code and both translators
// live in function-local statics, so they last between calls. atStart only answers a code; apply
// puts one into force, and choose also writes it to the settings.
const QString German = QStringLiteral("de");
const QString English = QStringLiteral("en");
const QString SettingsKey = QStringLiteral("language");

QString &currentCode()
{
    static QString code = German;
    return code;
}

// The translators installed for the current language: the program's and Qt's.
std::unique_ptr<QTranslator> &programTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator> &qtTranslator()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// The old translator leaves the application before the assignment deletes it. With an empty next
// the slot just ends up empty.
void replace(std::unique_ptr<QTranslator> &slot, std::unique_ptr<QTranslator> next)
{
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot = std::move(next);
    if (slot)
        QCoreApplication::installTranslator(slot.get());
}

// Answers null when the file does not load, so replace leaves the slot empty.
std::unique_ptr<QTranslator> loaded(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder))
        return nullptr;
    return translator;
}

} // namespace

QString Language::fromLocale(const QLocale &locale)
{
    return locale.language() == QLocale::German ? German : English;
}

QString Language::atStart()
{
    const QString stored = QSettings().value(SettingsKey).toString();
    // A missing or foreign entry such as "fr" falls through to the system's locale.
    if (stored == German || stored == English)
        return stored;
    return fromLocale(QLocale::system());
}

void Language::apply(const QString &code)
{
    const QString chosen = code == English ? English : German;
    // Set before the translators change, because installing or removing one sends LanguageChange,
    // and windows that retranslate then ask current().
    currentCode() = chosen;
    QLocale::setDefault(locale());
    // German is the program's own language: only Qt's dialogs need a translation then.
    replace(programTranslator(),
        chosen == German ? nullptr
                         : loaded(QStringLiteral("kurvix_%1").arg(chosen), QStringLiteral(":/i18n")));
    replace(qtTranslator(),
        loaded(QStringLiteral("qtbase_%1").arg(chosen), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

void Language::choose(const QString &code)
{
    apply(code);
    // Stores what apply settled on, not the argument: "fr" is kept as "de".
    QSettings().setValue(SettingsKey, current());
}

QString Language::current()
{
    return currentCode();
}

QLocale Language::locale()
{
    return current() == English ? gui::NumberLocale::english() : gui::NumberLocale::own();
}
