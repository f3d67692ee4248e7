/*
 * Four line edits joined by dot labels act as one address field, and bytes go in through
 * SetAddress and come out through GetAddress. The flag m_bSetting separates the control's own
 * writes from the user's edits.
 */
#include "IpAddressCtrl.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

CIpAddressCtrl::CIpAddressCtrl(QWidget* pParent) : QWidget(pParent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (size_t n = 0; n < m_fields.size(); ++n)
    {
        if (n > 0)
            layout->addWidget(new QLabel(".", this));
        QLineEdit* field = new QLineEdit(this);
        field->setMaxLength(3);
        field->setAlignment(Qt::AlignCenter);
        field->setValidator(new QIntValidator(0, 255, field));
        field->setFixedWidth(field->fontMetrics().horizontalAdvance("0000") + 8);
        // textChanged also fires for setText, so the flag has to be tested here to keep SetAddress
        // silent.
        connect(field, &QLineEdit::textChanged, this,
                [this](const QString&)
                {
                    if (!m_bSetting && m_onFieldChanged)
                        m_onFieldChanged();
                });
        layout->addWidget(field);
        m_fields[n] = field;
    }
    layout->addStretch();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusProxy(m_fields[0]);
}

void CIpAddressCtrl::SetAddress(const std::array<uint8_t, 4>& bytes)
{
    m_bSetting = true;
    for (size_t n = 0; n < m_fields.size(); ++n)
        m_fields[n]->setText(QString::number(bytes[n]));
    m_bSetting = false;
}

std::array<uint8_t, 4> CIpAddressCtrl::GetAddress() const
{
    std::array<uint8_t, 4> bytes{};
    // The validator lets unfinished text such as "999" stand, so the value is clamped: "999" gives
    // 255. Blank text converts to 0.
    for (size_t n = 0; n < m_fields.size(); ++n)
        bytes[n] = static_cast<uint8_t>(std::clamp(m_fields[n]->text().toInt(), 0, 255));
    return bytes;
}
