#pragma once
// The right pane of the letter-template screen: the body of the displayed template in a rich-text
// editor, its fields, blocks, pictures, letterhead and envelope frame, or, when its file is
// missing, the panel that offers to write it again.
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

class QTextDocument;

namespace tvl {

class TCadreTexteRiche;
class TTvlCourrier;

// The fields and blocks of the old category that the new one does not offer, removed from a body:
// tokens and blocks found literally, a block without its closing marker left as it is.
void SupprimerRubriquesHorsCategorieDocument(QTextDocument& document, uint8_t ancienne, uint8_t nouvelle);

class TPanneauLettreType : public QWidget {
public:
    static constexpr uint32_t kAucune = UINT32_MAX;

    explicit TPanneauLettreType(QWidget* parent = nullptr);
    ~TPanneauLettreType() override;

    // Loads the body of template record `lettre`, or with rediger writes a fresh body and file for
    // it. False when nothing could be loaded (the missing-file panel shows then).
    bool ChargerLettreType(uint32_t lettre, bool rediger);
    // Closes the editor, saving first when sauver and the body was modified.
    void QuitterLettreType(bool sauver);
    // Removes the fields and sections the old category offers and the new one does not.
    void SupprimerRubriquesHorsCategorie(uint8_t ancienne, uint8_t nouvelle);
    void RestaurerOriginalLettreType();
    void LancerLeCorrecteur();
    void AppliquerVerificationOrthographe();
    // Changes need the editing right; without it the body is shown read-only.
    void DefinirLectureSeule(bool lectureSeule);

    bool EditeurCharge() const;
    uint32_t LettreChargee() const;
    bool PleinEcran() const;
    TTvlCourrier* Courrier() const;

    // The list hides or comes back.
    std::function<void(bool plein)> SurPleinEcran;
    // Templates changed under the list (restored, written again).
    std::function<void()> SurLettresTypesModifiees;

    // The editor frame, and the panel shown instead when the template's file is missing.
    TCadreTexteRiche* Cadre() const;
    QWidget* PanelFichierAbsent() const;
    // The 84 block-field names the block dialog offers; empty: those of the merge context.
    std::span<const char* const> NomsSousRubriques;

    // The menu's choice of entry numero of the category's catalogue: a block through its dialog,
    // the address block, or the field's token at the caret.
    void InsererRubriqueChoisie(uint8_t categorie, int numero);

protected:
    // A click on the title strip switches full screen, as its button does.
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void MontrerEditeur();
    void PreparerCorrecteur();
    // Underlined as typed when the right and the option allow it, else not.
    void SuivrePreferenceCorrecteur();
    bool EnregistrerCorps();
    bool CorpsModifie() const;
    void BasculerPleinEcran();
    void ParametrerAdresses();
    void OuvrirMenuRubriques();
    void EditerBlocSousLeCurseur();

    struct Etat;
    std::unique_ptr<Etat> etat_;
};

} // namespace tvl
