#pragma once

#include "querytool/jet_target.h"
#include "querytool/jet_translation.h"

// Reads a statement in the Jet dialect that technicians type (DELETE * FROM, [names],
// #dates#, & joins, IIf and the text functions, LIKE with * and ?, TOP n, Table!Field,
// "FROM A, B, A LEFT JOIN B ON ...") and writes it for one engine. It works on tokens,
// so marks inside quoted texts and bracketed names are never touched.
class JetTranslator
{
public:
    // target must outlive the translator.
    explicit JetTranslator(const JetTarget &target);

    // A statement it cannot read comes back as typed, with translated false and the reason.
    JetTranslation translate(const QString &statement) const;

private:
    const JetTarget &m_target;
};
