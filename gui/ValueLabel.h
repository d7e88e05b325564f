// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// One number of a tool's panel of values, which a screen reader hears with its quantity ("cos φ = 0,000").
// While the panel covers its values, the label shows "?" in place of the number, to the eye and to
// assistive technology alike, until it is clicked or uncovered; a new number covers it again, so
// that the class guesses each value before it sees it.
namespace gui {

class ValueLabel : public QLabel {
    Q_OBJECT
public:
    ValueLabel(const QString &name, QWidget *parent = nullptr);

    void setName(const QString &name);
    void setValue(const QString &text);
    const QString &value() const { return m_value; }

    // Covering starts with every value covered; ending it shows them all.
    void setCovering(bool on);
    bool covered() const { return m_covered; }
    void uncover();

    static QString coveredText() { return QStringLiteral("?"); }

signals:
    // The number came into sight or went out of it.
    void coveredChanged(bool covered);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    void cover(bool covered);
    void showValue();

    QString m_name;
    QString m_value;
    bool m_covering = false;
    bool m_covered = false;
};

} // namespace gui
