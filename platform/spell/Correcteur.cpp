/*
 * Checks words against a Hunspell dictionary and two sets of accepted words, and underlines the
 * mistakes in a text document. Text is cut into words by one regular expression, and each word
 * passes through Verifier, which normalises it and tries the sets before the engine. The
 * dictionary may be loaded at once or left pending until a const query needs it, which is why the
 * engine and its encoding are mutable. User words live both in a set, which is saved to a file,
 * and in the engine, so every load has to feed them in again.
 */
#include "platform/spell/Correcteur.h"

#include <hunspell.hxx>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTextCharFormat>
#include <QTextStream>

namespace tvl::spell {

namespace {

// A word: letters, with apostrophes or hyphens inside ("l'élève", "peut-être").
const QRegularExpression& ExpressionMot() {
    // Compiled once and shared by all calls. A joiner counts only with a letter after it: in
    // "peut-être-" the match is the first 9 characters, without the last hyphen.
    static const QRegularExpression e(QStringLiteral("\\p{L}+(?:['\\x{2019}-]\\p{L}+)*"));
    return e;
}

// The typographic apostrophe is the dictionary's straight one.
QString Normaliser(const QString& mot) {
    // Both sets hold words in this form, so a word added with one apostrophe is found with the
    // other. One character replaces one, so the length does not change.
    QString m = mot;
    m.replace(QChar(0x2019), QChar('\''));
    return m;
}

} // namespace

TCorrecteurOrthographique::TCorrecteurOrthographique() = default;
TCorrecteurOrthographique::~TCorrecteurOrthographique() = default;

// Drops the current engine and only notes what to load; no file is touched until ChargerEnAttente
// runs.
void TCorrecteurOrthographique::ChargerAuBesoin(const std::string& langue, const std::string& dossier) {
    moteur_.reset();
    langue_ = langue;
    dossier_ = dossier;
    enAttente_ = true;
}

void TCorrecteurOrthographique::ChargerEnAttente() const {
    if (!enAttente_) return;
    // Cleared before the attempt, so a missing dictionary is looked for once and not again at
    // every word.
    enAttente_ = false;
    const_cast<TCorrecteurOrthographique*>(this)->Charger(langue_, dossier_);
}

bool TCorrecteurOrthographique::Charge() const {
    ChargerEnAttente();
    return moteur_ != nullptr;
}

// The first folder that holds both files wins. The former engine is gone even when nothing is
// found, and Verifier then accepts every word.
bool TCorrecteurOrthographique::Charger(const std::string& langue, const std::string& dossier) {
    enAttente_ = false;
    moteur_.reset();
    const QStringList dossiers = dossier.empty() ? QStringList{"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"}
                                                 : QStringList{QString::fromStdString(dossier)};
    const QString nom = QString::fromStdString(langue);
    for (const QString& d : dossiers) {
        const QString aff = d + "/" + nom + ".aff", dic = d + "/" + nom + ".dic";
        if (!QFileInfo::exists(aff) || !QFileInfo::exists(dic)) continue;
        moteur_ = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
        // Must come before the words are added, since VersDictionnaire converts to this encoding.
        encodage_ = moteur_->get_dict_encoding();
        // the user's words go into the new dictionary too
        for (const QString& m : motsUtilisateur_) moteur_->add(VersDictionnaire(m));
        return true;
    }
    return false;
}

// Hunspell takes bytes in the dictionary's own encoding: "é" is the single byte E9 in ISO 8859-1
// but C3 A9 in UTF-8. An encoding Qt does not know falls back to UTF-8.
std::string TCorrecteurOrthographique::VersDictionnaire(const QString& mot) const {
    if (encodage_.empty() || QString::fromStdString(encodage_).compare("UTF-8", Qt::CaseInsensitive) == 0) return mot.toStdString();
    QStringEncoder enc(encodage_.c_str());
    if (!enc.isValid()) return mot.toStdString();
    const QByteArray b = enc.encode(mot);
    return b.toStdString();
}

QString TCorrecteurOrthographique::DepuisDictionnaire(const std::string& mot) const {
    if (encodage_.empty() || QString::fromStdString(encodage_).compare("UTF-8", Qt::CaseInsensitive) == 0) return QString::fromStdString(mot);
    QStringDecoder dec(encodage_.c_str());
    if (!dec.isValid()) return QString::fromStdString(mot);
    return dec.decode(QByteArray::fromStdString(mot));
}

bool TCorrecteurOrthographique::Verifier(const QString& brut) const {
    const QString mot = Normaliser(brut);
    if (!mot.contains(QRegularExpression(QStringLiteral("\\p{L}")))) return true;
    // Tried before the pending load, so an accepted word never makes the dictionary be read.
    if (motsUtilisateur_.count(mot) || ignores_.count(mot)) return true;
    ChargerEnAttente();
    if (!moteur_) return true;
    return moteur_->spell(VersDictionnaire(mot));
}

QStringList TCorrecteurOrthographique::Suggestions(const QString& mot) const {
    QStringList l;
    ChargerEnAttente();
    if (!moteur_) return l;
    for (const std::string& s : moteur_->suggest(VersDictionnaire(Normaliser(mot)))) l << DepuisDictionnaire(s);
    return l;
}

void TCorrecteurOrthographique::AjouterMot(const QString& brut) {
    const QString mot = Normaliser(brut).trimmed();
    // A word already in the set stops here, which spares rewriting the file.
    if (mot.isEmpty() || !motsUtilisateur_.insert(mot).second) return;
    // While a load is pending the set is enough: Charger hands all of its words to the new engine.
    if (moteur_ && !enAttente_) moteur_->add(VersDictionnaire(mot));
    EnregistrerMotsUtilisateur();
}

// Goes neither to the engine nor to the user's file, so it lasts as long as this object.
void TCorrecteurOrthographique::IgnorerMot(const QString& mot) { ignores_.insert(Normaliser(mot)); }

bool TCorrecteurOrthographique::ChargerMotsUtilisateur(const std::string& fichier) {
    // Kept even when the file cannot be opened, so that the first word added can create it.
    fichierUtilisateur_ = fichier;
    QFile f(QString::fromStdString(fichier));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString mot = Normaliser(in.readLine().trimmed());
        // Words read are merged into the set, which is not emptied first; blank lines and
        // duplicates are passed over.
        if (mot.isEmpty() || !motsUtilisateur_.insert(mot).second) continue;
        if (moteur_) moteur_->add(VersDictionnaire(mot));
    }
    return true;
}

void TCorrecteurOrthographique::EnregistrerMotsUtilisateur() const {
    if (fichierUtilisateur_.empty()) return;
    // written aside and renamed: a crash leaves the former list whole
    QSaveFile f(QString::fromStdString(fichierUtilisateur_));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    for (const QString& m : motsUtilisateur_) out << m << '\n';
    // The stream holds text in its own buffer, which has to reach the file before commit renames
    // it.
    out.flush();
    f.commit();
}

std::vector<TFaute> TCorrecteurOrthographique::Fautes(const QString& texte) const {
    std::vector<TFaute> fautes;
    auto it = ExpressionMot().globalMatch(texte);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // Positions count QString's UTF-16 units in the text as given, as setFormat expects: if
        // "chatt" is unknown, "le chatt" yields start 3 and length 5.
        if (!Verifier(m.captured())) fautes.push_back({static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength())});
    }
    return fautes;
}

TSoulignementFautes::TSoulignementFautes(QTextDocument* document, const TCorrecteurOrthographique& correcteur)
    : QSyntaxHighlighter(document), correcteur_(correcteur) {}

void TSoulignementFautes::highlightBlock(const QString& texte) {
    // Returning without a format leaves the block plain. A change of the choice shows only once
    // blocks are highlighted again.
    if (!correcteur_.VerifierEnTapant) return;
    QTextCharFormat f;
    f.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    f.setUnderlineColor(Qt::red);
    for (const TFaute& faute : correcteur_.Fautes(texte)) setFormat(faute.Debut, faute.Longueur, f);
}

} // namespace tvl::spell
