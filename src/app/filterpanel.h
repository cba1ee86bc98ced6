// SPDX-License-Identifier: MIT
#pragma once

#include "catalogue/familyfilter.h"

#include <QFrame>
#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace kv {

// The languages to choose from by their names in the program's language,
// sorted by name, with a field above that keeps only the names containing
// what is typed. Its value is the chosen languages' tags ("ru,el").
class TLanguageList final : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString languages READ Languages WRITE SetLanguages USER true)
public:
    explicit TLanguageList(QWidget *parent = nullptr);
    ~TLanguageList() override;

    QStringList Chosen() const;
    void SetChosen(const QStringList &tags);
    // The chosen tags joined with commas; tags the list does not know are
    // left out when set.
    QString Languages() const;
    void SetLanguages(const QString &tags);

    QLineEdit *Filter() const { return m_filter; }
    // The list of the names, made when the list is first shown or asked for.
    QListWidget *List() const
    {
        fill();
        return m_list;
    }

Q_SIGNALS:
    // The user chose a language or took one away.
    void Changed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fill() const;
    void showMatching(const QString &text);
    QLineEdit *m_filter = nullptr;
    QListWidget *m_list = nullptr;
    // The chosen tags, sorted; what the list shows once it is filled.
    QStringList m_chosen;
    mutable bool m_filled = false;
    mutable bool m_filling = false;
};

// The filter panel over the font grid (Ctrl+L): the kinds, faces, formats
// and languages a family must have, each group combinable with the others,
// with the find field and with the filter buttons. Its controls carry the
// names the settings table binds them by.
class TFilterPanel final : public QFrame
{
    Q_OBJECT
public:
    explicit TFilterPanel(QWidget *parent = nullptr);
    ~TFilterPanel() override;

    // The panel's choices (the find text and markedOnly are not its own).
    TNarrowing Choices() const;
    // Shows these choices; no change is reported.
    void SetChoices(const TNarrowing &narrowing);
    // While the fonts' kinds are being read, the kind group says so.
    void SetKindsPending(bool pending);

    QCheckBox *KindBox(TKindChoice kind) const;
    QCheckBox *FaceBox(TFaceChoice face) const;
    QCheckBox *FormatBox(quint8 format) const;
    TLanguageList *Languages() const { return m_languages; }
    QPushButton *ResetButton() const { return m_reset; }
    // The control the focus goes to when the panel opens.
    QWidget *FirstControl() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // The user changed a choice.
    void Changed();
    void CloseRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    struct Choice
    {
        QCheckBox *box;
        int bit;
    };
    std::array<Choice, 7> m_kinds{};
    std::array<Choice, 4> m_faces{};
    std::array<Choice, 4> m_formats{};
    QLabel *m_pending = nullptr;
    QScrollArea *m_scroll = nullptr;
    TLanguageList *m_languages = nullptr;
    QPushButton *m_reset = nullptr;
    QPushButton *m_close = nullptr;
    bool m_settingChoices = false;
};

} // namespace kv
