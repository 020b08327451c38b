/*
 * Prompts for a baht amount until the cashier types a value that is not negative and has at most
 * two decimals, or cancels.
 */
#include "shift/ui/amount_prompt.h"

#include "widgets/prompts.h"

using namespace Qt::StringLiterals;

std::optional<Money> askBahtAmount(Prompts &prompts, const QString &title)
{
    for (;;) {
        const std::optional<QString> typed = prompts.inputText(title, u"จำนวนเงิน (บาท)"_s);
        if (!typed)
            return std::nullopt;
        const std::optional<Money> amount = Money::fromString(typed->trimmed());
        // Comparing with rounded(2) rejects a third decimal, such as 20.255.
        if (amount && !amount->isNegative() && amount->rounded(2) == *amount)
            return amount;
        prompts.message(Prompts::Icon::Warning, title, u"โปรดพิมพ์จำนวนเงินเป็นบาทและสตางค์ เช่น 1500 หรือ 20.25"_s);
    }
}
