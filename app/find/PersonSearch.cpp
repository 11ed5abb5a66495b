#include "app/find/PersonSearch.h"

#include "family/Persons.h"

#include <QRegularExpression>
#include <algorithm>

namespace fg::app {
namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

QStringList words(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

QString labelOf(const family::Person& person) {
    QString label = text(family::fullName(person));
    if (!person.birthSurname.empty() && person.birthSurname != family::kNotOnRecord)
        label += QStringLiteral(" geb. ") + text(person.birthSurname);
    if (person.birth.date.year != 0)
        label += QStringLiteral(" (* %1)").arg(person.birth.date.year);
    else if (person.death.date.year != 0)
        label += QStringLiteral(" († %1)").arg(person.death.date.year);
    return label;
}

QStringList keysOf(const family::Person& person) {
    QStringList keys;
    for (const std::string_view names : {person.given, person.call, person.surname})
        for (const QString& word : words(text(names)))
            keys << PersonSearch::fold(word);
    if (person.birthSurname != family::kNotOnRecord)
        for (const QString& word : words(text(person.birthSurname)))
            keys << PersonSearch::fold(word);
    return keys;
}

bool beginsAWord(const QStringList& keys, const QString& word) {
    return std::ranges::any_of(keys, [&](const QString& key) { return key.startsWith(word); });
}

} // namespace

PersonSearch::PersonSearch(std::span<const family::Who> people) {
    for (const family::Who who : people) {
        const family::Person& person = family::person(who);
        if (person.isNamed())
            entries_.push_back({who, labelOf(person), keysOf(person)});
    }
}

std::vector<const PersonSearch::Entry*> PersonSearch::matches(QStringView query) const {
    QStringList typed = words(fold(query));
    std::vector<const Entry*> found;
    if (typed.isEmpty())
        return found;
    for (const Entry& entry : entries_)
        if (std::ranges::all_of(typed,
                                [&](const QString& w) { return beginsAWord(entry.keys, w); }))
            found.push_back(&entry);
    // keys.front() is the first given name where there is one.
    std::ranges::stable_partition(
        found, [&](const Entry* entry) { return entry->keys.front().startsWith(typed.front()); });
    return found;
}

const PersonSearch::Entry* PersonSearch::withLabel(QStringView label) const {
    const auto entry = std::ranges::find(entries_, label, &Entry::label);
    return entry == entries_.end() ? nullptr : &*entry;
}

QString PersonSearch::fold(QStringView text) {
    QString folded = text.toString().toLower().replace(u'ß', QStringLiteral("ss"));
    folded = folded.normalized(QString::NormalizationForm_D);
    folded.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
    for (const auto& [written, vowel] : {std::pair{u"ae", u'a'}, {u"oe", u'o'}, {u"ue", u'u'}})
        folded.replace(QString::fromUtf16(written), QString(QChar(vowel)));
    return folded;
}

} // namespace fg::app
