// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/events.h"

#include <QWidget>

namespace kv {

class TKeyPreview;

// How a control sits in its parent: the form (and a panel) lays out aligned
// children on every resize: top, bottom, left and right ones along their
// edges in that order, then the client-aligned one in what is left.
enum class TAlign
{
    alNone,
    alTop,
    alBottom,
    alLeft,
    alRight,
    alClient
};
void SetControlAlign(QWidget *control, TAlign align);
TAlign ControlAlign(const QWidget *control);
void AlignChildren(QWidget *parent);

// The base class of every window of the program.
class TForm : public QWidget
{
    Q_OBJECT
public:
    explicit TForm(QWidget *parent = nullptr);
    ~TForm() override;

    void SetCaption(const QString &caption);
    QString Caption() const;
    void SetClientSize(int width, int height);

    // When true, every key-down and key-press in any child while this form is
    // active reaches OnKeyDown / OnKeyPress first; a key set to 0 stops it
    // (see TKeyPreview).
    bool KeyPreview = false;

    // OnShow runs on each show (the first included), before the first paint.
    // OnResize runs on every size change, the first sizing before OnShow
    // included, after the aligned children have been laid out.
    TNotifyEvent OnShow;
    TNotifyEvent OnResize;
    TNotifyEvent OnDestroy;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    std::function<void(QObject *sender, bool &canClose)> OnCloseQuery;
    // After a close request was allowed, before the window goes.
    TNotifyEvent OnClose;

    // Raises the close request as the window manager's close does.
    void Close();
    // Runs OnDestroy once. A derived class whose handler uses its members calls
    // it first thing in its destructor; ~TForm calls it otherwise.
    void DoDestroy();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_destroyed = false;
    TKeyPreview *m_keyPreview; // a child of the form
};

} // namespace kv
