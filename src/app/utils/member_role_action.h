#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum {

// The entries of a member's role menu, in menu order.
enum class MemberRoleAction { owner, admin, member, remove };

// The localized labels of the role menu entries.
struct MemberRoleLabels {
    QString owner;
    QString admin;
    QString member;
    QString remove;

    // The labels of the current interface language.
    static MemberRoleLabels current();
};

struct MemberRoleActionX {
    static QString getLabel(MemberRoleAction action, const MemberRoleLabels &labels = MemberRoleLabels::current());
    // Labels of admin, member and remove.
    static QStringList allNoOwner(const MemberRoleLabels &labels = MemberRoleLabels::current());
    // Labels of admin and member.
    static QStringList allNoOwnerNoRemove(const MemberRoleLabels &labels = MemberRoleLabels::current());
    // A role name as the service sends it ("Admin", " owner "): trimmed and
    // lower-cased, the four entry names give their entry; anything else,
    // the empty text and no text give nothing. Localized labels are not
    // recognised.
    static std::optional<MemberRoleAction> fromLabel(const std::optional<QString> &label);
};

} // namespace kestrum
