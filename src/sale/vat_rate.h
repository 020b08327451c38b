#pragma once

// VAT rates in percent.
namespace VatRate {

// The shop's rate when no bill or invoice has one to hand on.
constexpr double ShopDefault = 7;

} // namespace VatRate
