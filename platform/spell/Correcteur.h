#pragma once
// The spell checker: the system's dictionary of a language, the words the user added (kept in a
// file of one word a line) and those ignored for the session; the mistakes of a text found word by
// word, and an underlining of them in a text document while it is typed.
#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Hunspell;
class QTextDocument;

namespace tvl::spell {

struct TFaute {
    int Debut = 0;
    int Longueur = 0;
    bool operator==(const TFaute&) const = default;
};

class TCorrecteurOrthographique {
public:
    TCorrecteurOrthographique();
    ~TCorrecteurOrthographique();

    // The dictionary of a language ("fr") from the system's folders, or from the given folder;
    // False when none is found (every word is then accepted).
    bool Charger(const std::string& langue, const std::string& dossier = {});
    // The same, done at the first use (the dictionary takes a moment to read).
    void ChargerAuBesoin(const std::string& langue, const std::string& dossier = {});
    bool Charge() const;

    // True for a word of the dictionary, of the user's or ignored, and for a word without letters.
    bool Verifier(const QString& mot) const;
    QStringList Suggestions(const QString& mot) const;
    // The user's own words: added at once, kept in the file when one is set.
    void AjouterMot(const QString& mot);
    void IgnorerMot(const QString& mot);
    bool ChargerMotsUtilisateur(const std::string& fichier);
    const std::set<QString>& MotsUtilisateur() const { return motsUtilisateur_; }

    // The words of a text that the dictionary does not know, in order.
    std::vector<TFaute> Fautes(const QString& texte) const;

    // The user's choice of checking as one types.
    bool VerifierEnTapant = true;

private:
    std::string VersDictionnaire(const QString& mot) const;
    QString DepuisDictionnaire(const std::string& mot) const;
    void EnregistrerMotsUtilisateur() const;
    void ChargerEnAttente() const;
    mutable std::unique_ptr<Hunspell> moteur_;
    mutable std::string encodage_;
    mutable bool enAttente_ = false;
    std::string langue_, dossier_;
    std::set<QString> motsUtilisateur_, ignores_;
    std::string fichierUtilisateur_;
};

// Underlines in red the mistakes of a document while the checker's choice of checking as one types
// holds. The checker must outlive it.
class TSoulignementFautes : public QSyntaxHighlighter {
public:
    TSoulignementFautes(QTextDocument* document, const TCorrecteurOrthographique& correcteur);

protected:
    void highlightBlock(const QString& texte) override;

private:
    const TCorrecteurOrthographique& correcteur_;
};

} // namespace tvl::spell
