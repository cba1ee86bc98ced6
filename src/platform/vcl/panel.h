// SPDX-License-Identifier: MIT
#pragma once

#include "platform/vcl/form.h"
#include "platform/vcl/hint.h"

#include <QFrame>

namespace kv {

enum class TPanelBevel
{
    bvNone,
    bvLowered,
    bvRaised
};

// A container with a bevel and an optional centred caption, filled with its
// colour (the palette's Window). It lays out its aligned children itself,
// like the form.
class TPanel final : public THintControl<QFrame>
{
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr);
    ~TPanel() override;

    void SetAlign(TAlign align);
    TAlign Align() const;
    void SetBevelOuter(TPanelBevel bevel);
    TPanelBevel BevelOuter() const;
    void SetBevelWidth(int width);
    int BevelWidth() const;
    void SetCaption(const QString &caption);
    QString Caption() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateFrame();

    TPanelBevel m_bevel = TPanelBevel::bvRaised;
    int m_bevelWidth = 1;
    QString m_caption;
};

} // namespace kv
