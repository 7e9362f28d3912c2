#include "fuzz_targets.h"

#include "services/canvas_doc/code_tokens.h"

namespace kestrum::fuzz {

// Code blocks: every character lies in exactly one token, in order; the
// prepared text prepares to itself.
void codeTokens(QByteArrayView input)
{
    const QString code = QString::fromUtf8(input);
    qsizetype at = 0;
    for (const canvas::CodeToken &token : canvas::tokenizeCode(code)) {
        check(token.from == at, "a token does not start where the one before it ended");
        check(token.length > 0, "an empty token");
        at += token.length;
    }
    check(at == code.size(), "the tokens do not end with the code");
    const canvas::PreparedCode once = canvas::prepareCode(code);
    const canvas::PreparedCode twice = canvas::prepareCode(once.code);
    check(twice.code == once.code && twice.lineCount == once.lineCount, "preparing prepared code changed it");
}

} // namespace kestrum::fuzz
