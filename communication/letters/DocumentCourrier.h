#pragma once
// One letter, a template or a letter merged for one recipient: its header and its text. With an
// editor (a Qt text document) the text is read into it from RTF, the address conversions of older
// files run on it, and it is written back as RTF; without one, the text's bytes are kept as read.
#include <QSizeF>
#include <QString>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "communication/letters/ContexteFusion.h"
#include "communication/letters/FichiersCourrier.h"

class QIODevice;
class QPainter;
class QTextCursor;

namespace tvl {

class TCourrierHtml;

class TTvlCourrier {
public:
    // With no editor given and creerPropre, the letter makes its own hidden one.
    explicit TTvlCourrier(QTextDocument* editeur = nullptr, bool creerPropre = false);
    ~TTvlCourrier();
    TTvlCourrier(const TTvlCourrier&) = delete;
    TTvlCourrier& operator=(const TTvlCourrier&) = delete;

    EnteteCourrier Entete;
    QTextDocument* Editeur() const { return editeur_; }
    // The text's RTF as read, or as it will be written.
    const std::string& Rtf() const { return rtf_; }
    void DefinirRtf(std::string rtf) { rtf_ = std::move(rtf); }

    // Loads a file of the letter, archive or originals folder (chosen by the name). False for a
    // name refused, a file missing or cut short, a text the RTF reader refuses; DerniereErreur then
    // names the file in French.
    bool Charger(const std::string& nom, bool depuisOriginaux);
    // Writes into the archive folder (a name that is only an archive extension gets the next
    // number, by exclusive creation) or the letter folder (".COU" alone gets a free name from the
    // label); the name made is given back. Written beside, then renamed. False, the name unchanged,
    // when no free name is left, the name is not safe or longer than longueurMax, or the write fails.
    bool Sauver(std::string& nom, size_t longueurMax);
    // Rewrites only the header of an existing version 9 file; the rest kept byte for byte.
    bool SauverEntete(const std::string& nom);
    // Saves the merged letter as the next archive of that category; the name made given back. With
    // the archiving setting off nothing is written: true, the name empty.
    bool Archiver(uint8_t categorie, int32_t destinataire, std::string& nom);

    void ModifierEnteteEtablissement(bool v);
    void ModifierCadreAdresse(bool v);
    void ModifierNumerote(bool v);
    bool EnteteModifiee() const { return enteteModifiee_; }

    // The address block at the top of the editor's text, for window envelopes.
    void InsererAdresseAuto(uint8_t categorie);
    // "«Adresse auto.»" replaced by the address block of pupil letters.
    void RemplacerAdresseAuto();
    // The old single address token of the header's category replaced by its lines.
    void ConvertirJetonsAdresse();

    // Streams of a letter being edited: the header, then the text as RTF. False on any failure;
    // without an editor, loading reads only the header.
    bool SauverDansFlux(QIODevice& flux);
    bool ChargerDepuisFlux(QIODevice& flux);

    // Merges for one recipient: the catalogue's tokens, then the blocks, then a reformat. Without
    // an editor, nothing happens.
    void FusionnerEleve(const TContexteFusion& contexte);
    void FusionnerEleveParPointeur(uint32_t eleve, const TContexteFusion& contexte);
    void FusionnerProfesseur();
    void FusionnerResponsable();
    void FusionnerMaitreDeStage(const TContexteFusion& contexte);
    void FusionnerPersonnel();
    void FusionnerInspecteur();
    // The token steps alone, and the blocks alone (false when a block has no closing marker).
    void RemplacerRubriquesEleve(const TContexteFusion& contexte);
    void RemplacerRubriquesProfesseur();
    void RemplacerRubriquesResponsable();
    void RemplacerRubriquesMaitreDeStage(const TContexteFusion& contexte);
    void RemplacerRubriquesPersonnel();
    void RemplacerRubriquesInspecteur();
    bool DevelopperBlocs(const TContexteFusion& contexte, bool maitreDeStage);

    void RemplirCourriel(TCourrierHtml& courriel, uint8_t categorie) const;
    // Through the process's printer (its chosen printer, else the PDF file it was given); false,
    // DerniereErreur saying why, when neither can take the document.
    bool Imprimer();
    // A control key that is a shortcut (bold, italic, underline) is applied at the editing cursor
    // and consumed (set to 0); without a cursor the key is left as it came.
    void TraiterRaccourci(int& touche);
    void TraiterRaccourci(int& touche, QTextCursor& curseur);
    bool ContientNumeroCourrier() const;
    // The punishment category the text's fields point to; 8 when none, several, or no editor.
    uint8_t DeduireCategoriePunition() const;
    bool EstModifie() const;
    void Reformater();

    // Page painters of the screens' per-page paint: only on the first page (page 0).
    void DessinerCadreEnveloppe(QPainter& canevas, int page, int resolutionX, bool impression, int resolutionY) const;
    void DessinerEnteteEtablissement(QPainter& canevas, int page, int resolutionX, bool impression, int resolutionY) const;

    // What the last load, without an editor, left unconverted in the text: such a letter is not saved.
    ConversionCourrier ConversionEnAttente() const { return enAttente_; }
    const std::string& DerniereErreur() const { return erreur_; }

private:
    bool Echouer(const char* cle, const std::string& nom);
    // The file's bytes: the header as written (current version), then the body as the editor holds it.
    std::string OctetsFichier(EnteteCourrier& ecrit);

    QTextDocument* editeur_ = nullptr;
    std::unique_ptr<QTextDocument> propre_;
    std::string rtf_;
    bool enteteModifiee_ = false;
    ConversionCourrier enAttente_ = ConversionCourrier::Aucune;
    std::string erreur_;
};

// One print job for several letters through the process's printer (its chosen printer, else the
// PDF file it was given): opened by the first letter, each letter from a new page, closed by
// Terminer or, with what was added, by the destructor. False, Erreur saying why, when the printer
// cannot take it.
class TTravailCourriers {
public:
    explicit TTravailCourriers(std::string titre = {}) : titre_(std::move(titre)) {}
    ~TTravailCourriers();
    TTravailCourriers(const TTravailCourriers&) = delete;
    TTravailCourriers& operator=(const TTravailCourriers&) = delete;

    bool Ajouter(const TTvlCourrier& lettre);
    bool Terminer();
    int Pages() const { return pages_; }
    const std::string& Erreur() const { return erreur_; }

private:
    bool Echouer(const std::string& erreur);

    std::string titre_;
    std::string erreur_;
    bool ouvert_ = false;
    bool surImprimante_ = false;
    int pages_ = 0;
};

// Lengths between the units of letters; pixels at the resolution given (dots per inch). A
// centimetre is 566.929 twips, an inch 1440 twips or 25.4 mm.
enum class UniteLongueur : uint8_t { Centimetres, Millimetres, Twips, Pixels };
double ConvertirLongueur(double valeur, UniteLongueur de, UniteLongueur vers, double resolution = 96);
// Millimetres as whole device pixels, rounded.
int PixelsDeMillimetres(double mm, int resolution);

// The two markers of a block kind (GenreBloc): "§*" and "*§" for absences, and so on.
QString MarqueurOuvertureBloc(int genre);
QString MarqueurFermetureBloc(int genre);

// The merge engine on a text document, given its tokens and values. Every token of the list
// (jetons[i] is the token of entry i) found in the text is replaced by valeur(i), inserted as plain
// text with the token's format; the search goes on after what was inserted, so that a value is
// never read again as a token or a marker. A token naming no entry stays as typed. Answers how
// many were replaced.
int RemplacerJetonsDocument(QTextDocument& document, std::span<const QString> jetons, const std::function<QString(int)>& valeur);
// Repeated blocks, kind by kind, each found again from the start: positionner(n, genre) makes
// element n (from 1) current, false past the last; each copy's block fields (jetonsChamps[c] is the
// token of field c) take valeurChamp(c, n). False, the rest kept as typed, when a block has no
// closing marker or holds an opening marker of its own kind.
bool DevelopperBlocsDocument(QTextDocument& document, std::span<const QString> jetonsChamps,
                             const std::function<bool(int n, int genre)>& positionner,
                             const std::function<QString(int champ, int n)>& valeurChamp);
// The block around the cursor: the opening marker before it, the closing marker after it; debut is
// the opening's position, fin the position of the closing's last character.
bool TrouverBlocAutourDuCurseur(const QTextCursor& curseur, const QString& ouverture, const QString& fermeture, int& fin,
                                int& debut);

// A letter laid out on A4 pages with its template's margins, for printing and previews.
class TPagesCourrier {
public:
    explicit TPagesCourrier(const TTvlCourrier& lettre);
    ~TPagesCourrier();
    int NombrePages() const;
    // Page `page` (from 0) at the device's resolutions: the letterhead and the envelope frame when
    // the header asks for them (the frame only with cadreEnveloppe), then the text over them.
    void Peindre(QPainter& canevas, int page, int resolutionX, int resolutionY, bool impression, bool cadreEnveloppe = true) const;

private:
    const TTvlCourrier& lettre_;
    std::unique_ptr<QTextDocument> mise_;
    QSizeF page_;
};

// The conversions on a text document, in 1252 tokens (« 0xAB, » 0xBB).
void InsererAdresseAutoDocument(QTextDocument& document, uint8_t categorie);
bool RemplacerAdresseAutoDocument(QTextDocument& document);
bool ConvertirJetonsAdresseDocument(QTextDocument& document, uint8_t categorie);

} // namespace tvl
