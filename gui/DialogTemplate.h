#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace gui {

// One item of a dialog template: a control's place (in dialog units), kind, style and caption.
struct DialogItem {
    int id = 0;
    QString kind; // edit, text, button, check, radio, group, spinner, vslider, hslider, custom, bitmap, icon
    QRect units; // position and size in dialog units
    QStringList style; // e.g. tabstop, readonly, center, vcenter, right, ticks, wrap
    QString caption;
    int label = 0; // id of the fixed text that names this control, 0 for none
    int group = 0; // radio buttons with the same group number release each other

    bool hasStyle(const QString &flag) const { return style.contains(flag); }
    QRect pixelRect() const;
};

// A window's layout as data: its size and font and one item per control, in tab order. Templates are
// JSON files compiled into the program as ":/dialogs/<name>.json".
class DialogTemplate {
public:
    static DialogTemplate load(const QString &name);
    static DialogTemplate fromJson(const QByteArray &json, const QString &name);

    QString name() const { return m_name; }
    QSize units() const { return m_units; }
    QSize pixelSize() const;
    QString fontFace() const { return m_fontFace; }
    int fontPoints() const { return m_fontPoints; }
    QString caption() const { return m_caption; }
    QStringList style() const { return m_style; }
    const QList<DialogItem> &items() const { return m_items; }

    // The item with the given id; a template and the code that binds to it are built together, so a
    // missing id is a programming error and ends the program with a message naming both.
    const DialogItem &item(int id) const;
    const DialogItem *findItem(int id) const;

private:
    QString m_name;
    QSize m_units;
    QString m_fontFace;
    int m_fontPoints = 8;
    QString m_caption;
    QStringList m_style;
    QList<DialogItem> m_items;
};

} // namespace gui
