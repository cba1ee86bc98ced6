// SPDX-License-Identifier: MIT
#include "printing/controlprinter.h"

#include "platform/vcl/application.h"
#include "platform/vcl/form.h"
#include "platform/vcl/printer.h"
#include "platform/vcl/screen.h"
#include "printing/pagination.h"

#include <QCoreApplication>
#include <QPainter>

namespace kv {

TControlPrinter::TControlPrinter(QWidget *control, TPrinter &printer)
    : m_control(control), m_printer(printer), m_painter(printer.Painter())
{
    if (!m_painter)
        throw Exception(QCoreApplication::translate("kv::TPrinter", "Es läuft kein Druckauftrag."));
    m_painter->save();

    m_hostForm = std::make_unique<TForm>();
    // Never shown; it only parents the printing copy of the control.
    m_hostForm->setAttribute(Qt::WA_DontShowOnScreen);
    m_hostForm->setVisible(false);
    // 10 pixels beyond the bottom right corner of the screen, without a frame.
    m_hostForm->setGeometry(Screen()->Width() + 10, Screen()->Height() + 10, 50, 50);
    m_hostForm->setWindowFlag(Qt::FramelessWindowHint);
}

TControlPrinter::~TControlPrinter()
{
    // An aborted job has taken its surface with it.
    if (m_printer.Painter() == m_painter && m_painter->isActive())
        m_painter->restore();
    m_hostForm.reset();
}

void TControlPrinter::SetupPage()
{
    QPainter &painter = *m_printer.Painter();
    const int ppi = Screen()->PixelsPerInch();
    const int dpiX = m_printer.LogPixelsX();
    const int dpiY = m_printer.LogPixelsY();
    // The viewport origin stays: logical (0, 0) is the printable area's corner.
    SetWindowOrg(painter, 0, 0);
    m_pageWidthUnits = PageUnits(m_printer.PageWidth(), ppi, dpiX);
    m_pageHeightUnits = PageUnits(m_printer.PageHeight(), ppi, dpiY);
    SetWindowExt(painter, ppi, ppi);
    SetViewportExt(painter, dpiX, dpiY);
}

} // namespace kv
