/*
 * Turns a failed request into a service code and a text to show. Both the mapping and the trash
 * test first take the code out of the exception, then work on plain strings, with an empty code
 * standing for a failure that carries none. Known codes lead through a table to catalogue methods;
 * the rest get the caller's fallback or a general text.
 */
#include "pages/knowledge/knowledge_error_mapper.h"

#include "generated/l10n.h"
#include "services/apis/common_error_response.h"

#include <array>

namespace kestrum {

namespace {

using KnownCodeText = QString (S::*)() const;

// Holds a pointer to a catalogue method rather than a text, so the table can be constant while the
// words are fetched at the moment of the call.
struct KnownCode {
    const char *code;
    KnownCodeText text;
};

constexpr std::array<KnownCode, 15> kKnownCodes{{
    {"error.no_items_to_move", &S::error_move_no_items},
    {"error.documents_not_found", &S::error_move_documents_not_found},
    {"error.folders_not_found", &S::error_move_folders_not_found},
    {"error.can_not_permission_access_move_document", &S::error_move_permission_denied_document},
    {"error.can_not_permission_access_move_folder", &S::error_move_permission_denied_folder},
    {"error.can_not_move_to_folder_not_owned", &S::error_move_permission_denied_target},
    {"error.cannot_move_to_private_folder", &S::error_move_private_folder_target},
    {"error.cannot_move_to_folder_private", &S::error_move_private_to_public},
    {"error.cannot_move_shared_item_outside_shared_tree", &S::error_move_shared_outside_tree},
    {"error.cannot_move_shared_item_to_root", &S::error_move_shared_to_root},
    {"error.cannot_move_shared_with_me_items", &S::error_move_shared_with_me},
    {"error.cannot_move_folder_into_itself", &S::error_move_folder_into_itself},
    {"error.circular_folder_dependency", &S::error_move_circular_dependency},
    {"error.item_already_in_this_location", &S::error_move_item_already_in_location},
    {"error.tag_exist", &S::error_tag_exists},
}};

// The service's message of an error answer; none for any other failure.
std::optional<QString> serviceCodeOf(const std::exception_ptr &failure)
{
    // Rethrowing a null exception_ptr is undefined behaviour, so an absent failure leaves here.
    if (!failure)
        return std::nullopt;
    try {
        // Rethrowing is how the type held by an exception_ptr is found. The catch-all below then
        // swallows other exceptions, so they come out as none.
        std::rethrow_exception(failure);
    } catch (const api::CommonErrorResponse &error) {
        return error.messageText();
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace

QString mapKnowledgeErrorCode(const QString &code, const std::optional<QString> &fallback)
{
    const S &texts = S::current();
    for (const KnownCode &known : kKnownCodes) {
        // The whole code must match, unlike the trash test, which accepts the code inside a longer
        // message.
        if (code == QLatin1String(known.code))
            return (texts.*known.text)();
    }
    // A fallback that is present but empty is still used; the general text appears only when none
    // was given.
    return fallback.value_or(texts.error_generic_try_again());
}

QString mapKnowledgeError(const std::exception_ptr &failure, const std::optional<QString> &fallback)
{
    return mapKnowledgeErrorCode(serviceCodeOf(failure).value_or(QString()), fallback);
}

bool isTrashFullError(const std::exception_ptr &failure)
{
    return serviceCodeOf(failure).value_or(QString()).contains(KnowledgeError::kTrashFull);
}

KnowledgeError KnowledgeError::of(const std::exception_ptr &failure, const std::optional<QString> &fallback)
{
    // Read once, so that the code and the text describe the same answer. The trash code has no
    // table row: its text is the fallback, and screens recognise it by `code`.
    const QString code = serviceCodeOf(failure).value_or(QString());
    return {code, mapKnowledgeErrorCode(code, fallback)};
}

} // namespace kestrum
