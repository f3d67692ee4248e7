#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

class QLineEdit;

// An IP address control: four fields of 0 to 255 with dots between them. A blank field counts 0. Each change
// of a field that the user makes is reported through m_onFieldChanged; SetAddress reports nothing.
class CIpAddressCtrl : public QWidget
{
public:
    explicit CIpAddressCtrl(QWidget* pParent = nullptr);

    void SetAddress(const std::array<uint8_t, 4>& bytes);
    std::array<uint8_t, 4> GetAddress() const;
    QLineEdit* Field(int n) const { return m_fields[static_cast<size_t>(n)]; }

    std::function<void()> m_onFieldChanged;

private:
    std::array<QLineEdit*, 4> m_fields{};
    bool m_bSetting = false;
};
