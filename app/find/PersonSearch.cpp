// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/find/PersonSearch.h"

#include "family/Families.h"
#include "family/Persons.h"

#include <QRegularExpression>
#include <algorithm>

namespace fg::app {
namespace {

QString text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

// The words of a folded text: runs of letters and digits, so that "Dipl.-Ing." is two
// words and "(* 1921)" one.
QStringList words(const QString& folded) {
    static const QRegularExpression between(QStringLiteral("[^\\p{L}\\p{N}]+"));
    return folded.split(between, Qt::SkipEmptyParts);
}

int yearOf(const family::Person& person) {
    return person.birth.date.year != 0 ? person.birth.date.year : person.death.date.year;
}

QString labelOf(const family::Person& person) {
    QString label = text(family::fullName(person));
    if (!person.birthSurname.empty() && person.birthSurname != family::kNotOnRecord)
        label += QStringLiteral(" geb. ") + text(person.birthSurname);
    if (yearOf(person) != 0)
        label +=
            (person.birth.date.year != 0 ? QStringLiteral(" (* %1)") : QStringLiteral(" († %1)"))
                .arg(yearOf(person));
    return label;
}

// What tells a person from another of the same name: their parents ("Sohn von Wilhelm und
// Sophie"), where the family has them.
QString parentsNote(const family::Person& person) {
    const family::Family* parents = family::parentsOf(person.who);
    if (!parents)
        return {};
    QString names = text(family::person(parents->partner).given);
    if (parents->otherPartner)
        names += QStringLiteral(" und ") + text(family::person(*parents->otherPartner).given);
    switch (person.sex) {
    case family::Sex::Male:
        return QStringLiteral("Sohn von ") + names;
    case family::Sex::Female:
        return QStringLiteral("Tochter von ") + names;
    case family::Sex::Unknown:
        break;
    }
    return QStringLiteral("Kind von ") + names;
}

// Every word of the label but "geb.": the names, the title and the year, so that a label
// typed out, or any part of it, finds its person.
QStringList keysOf(const family::Person& person) {
    QStringList keys;
    for (const std::string_view names : {person.given, person.call, person.surname, person.title})
        keys << words(PersonSearch::fold(text(names)));
    if (person.birthSurname != family::kNotOnRecord)
        keys << words(PersonSearch::fold(text(person.birthSurname)));
    if (yearOf(person) != 0)
        keys << QString::number(yearOf(person));
    return keys;
}

// The typed words that name someone: "geb." between two names is a filler.
QStringList typedWords(QStringView query) {
    QStringList typed = words(PersonSearch::fold(query));
    typed.removeAll(QStringLiteral("geb"));
    return typed;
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
    // A label is chosen as text: two people of one label are told apart by their parents,
    // and failing that by their place in the list.
    QStringList labels;
    for (const Entry& entry : entries_)
        labels << entry.label;
    for (Entry& entry : entries_) {
        if (labels.count(entry.label) < 2)
            continue;
        if (const QString note = parentsNote(family::person(entry.who)); !note.isEmpty())
            entry.label += QStringLiteral(" (%1)").arg(note);
    }
    for (std::size_t i = 0; i < entries_.size(); ++i)
        for (std::size_t j = i + 1, n = 2; j < entries_.size(); ++j)
            if (entries_[j].label == entries_[i].label)
                entries_[j].label += QStringLiteral(" (%1)").arg(n++);
}

std::vector<const PersonSearch::Entry*> PersonSearch::matches(QStringView query) const {
    const QStringList typed = typedWords(query);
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
