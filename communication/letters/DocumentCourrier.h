#pragma once
// One letter, a template or a letter merged for one recipient: its header and its text. With an
// editor (a Qt text document) the text is read into it from RTF, the address conversions of older
// files run on it, and it is written back as RTF; without one, the text's bytes are kept as read.
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "communication/letters/ContexteFusion.h"
#include "communication/letters/FichiersCourrier.h"

class QIODevice;
class QPainter;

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

    void RemplirCourriel(TCourrierHtml& courriel, uint8_t categorie) const;
    bool Imprimer();
    // A control key that is a shortcut (bold, italic, underline) is applied and consumed (set to 0).
    void TraiterRaccourci(int& touche);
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

    QTextDocument* editeur_ = nullptr;
    std::unique_ptr<QTextDocument> propre_;
    std::string rtf_;
    bool enteteModifiee_ = false;
    ConversionCourrier enAttente_ = ConversionCourrier::Aucune;
    std::string erreur_;
};

// The conversions on a text document, in 1252 tokens (« 0xAB, » 0xBB).
void InsererAdresseAutoDocument(QTextDocument& document, uint8_t categorie);
bool RemplacerAdresseAutoDocument(QTextDocument& document);
bool ConvertirJetonsAdresseDocument(QTextDocument& document, uint8_t categorie);

} // namespace tvl
