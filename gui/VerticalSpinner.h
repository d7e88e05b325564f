// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Control.h"

#include <QWidget>

class QToolButton;

namespace gui {

class SingleLineEdit;

// A small up-down control at the right edge of an edit field (its client). What the client shows is
// the spinner's position: a number typed there is the position from then on, as typed, and a step
// starts from it. Each step keeps to the range, writes the position into the client as a plain whole
// number and raises VerticalSpin; setting the position from code writes the client but raises
// nothing. With the client focused, the arrow keys step the spinner where the form says so. A
// spinner without a client takes the focus itself (Tab), and the arrow keys step it by a unit, the
// Page keys by a block.
class VerticalSpinner : public QWidget, public Control {
    Q_OBJECT
    // Whether the arrow keys in the client step the spinner.
    Q_PROPERTY(bool arrowKeys READ arrowKeys WRITE setArrowKeys)
public:
    explicit VerticalSpinner(QWidget *parent = nullptr);

    bool arrowKeys() const { return m_arrowKeys; }
    void setArrowKeys(bool on) { m_arrowKeys = on; }

    void Range(int minimum, int maximum);
    int Minimum() const { return m_minimum; }
    int Maximum() const { return m_maximum; }
    void Client(SingleLineEdit *client);
    SingleLineEdit *Client() const { return m_client; }
    int Position() const;
    void Position(int position);
    QString TextValue() const { return QString::number(Position()); }
    void UnitSize(int size) { m_unitSize = size; }
    int UnitSize() const { return m_unitSize; }
    void BlockSize(int size) { m_blockSize = size; }
    int BlockSize() const { return m_blockSize; }

    // One step as the user makes it: up (+1) or down (-1) units.
    void step(int direction, int size);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void display(int position);
    void alignToClient();
    void nameAfterClient();

    QToolButton *m_up;
    QToolButton *m_down;
    SingleLineEdit *m_client = nullptr;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_position = 0;
    int m_unitSize = 1;
    int m_blockSize = 1;
    bool m_arrowKeys = false;
};

} // namespace gui
