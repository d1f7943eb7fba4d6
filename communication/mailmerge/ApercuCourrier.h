#pragma once
// The print preview of a mail merge: the letters it would produce merged one after the other, one
// recipient at a time and for a pupil one letter per guardian who receives letters; or letter
// templates as they stand. Nothing shown is printed, archived or counted: the numbers shown go on
// from the base's letter counter, which is left as it was.
#include <QScrollArea>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "communication/letters/ContexteFusion.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TPagesCourrier;
class TTvlCourrier;
class TVyxPanel;

// The recipients' kind: 0 pupils, 1 teachers, 2 guardians (rows of the guardians list), 3
// internship supervisors, 4 staff, 5 inspectors.
enum GenreDestinataireApercu : uint8_t { ApercuEleves, ApercuProfesseurs, ApercuResponsables, ApercuMaitresDeStage, ApercuPersonnels, ApercuInspecteurs };
extern uint8_t GenreApercu;

// The pages of one letter side by side, centred, at a zoom in percent; the letterhead painted under
// the text, the window-envelope frame left out.
class TApercuPages : public QScrollArea {
public:
    explicit TApercuPages(QWidget* parent = nullptr);
    void Definir(const TPagesCourrier* pages);
    int Zoom() const { return zoom_; }
    void SetZoom(int zoom);
    int NombrePages() const;

private:
    class Feuilles;
    Feuilles* feuilles_;
    int zoom_ = 100;
};

class TNewFicheApercuCourrier : public vcl::TForm {
public:
    TNewFicheApercuCourrier();
    ~TNewFicheApercuCourrier() override;

    bool ModeLettresTypes = false;
    uint8_t GenreEvenements = 0;  // 0 plain, 1 punishment letters, 2 sanction letters
    bool AvecMaitreDeStage = false;
    std::vector<uint32_t> Destinataires;               // in order, a recipient may come again
    std::vector<uint32_t> LettresTypesDestinataires;   // the template of each recipient's letter
    std::vector<uint32_t> Evenements;                  // punishments or sanctions
    // When given, parallel to the recipients: the events of each letter as the run groups them,
    // in place of those the template and the fallback would pick.
    std::vector<std::vector<uint32_t>> EvenementsDesLettres;
    uint32_t LettreTypeNonPrecisee = 0;
    int32_t IndexDestinataire = 1;
    uint8_t CategorieCourante = 0;
    TContexteFusion Contexte;
    uint32_t EleveCourant = 0;
    std::unique_ptr<TTvlCourrier> Courrier;
    std::vector<uint32_t> LettresTypes;  // template mode, ascending
    std::string FichierCourant;

    TVyxPanel* PanelBoutonCourrier;
    vcl::TButton* BtnPrecedent;
    vcl::TButton* BtnSuivant;
    vcl::TScrollBar* ScrollBarZoom;
    vcl::TLabel* LabelZoom;
    TVyxPanel* PanelBtnFermer;
    vcl::TButton* BtnFermer;
    TApercuPages* WPPreview1;

    void AccederRessourceCouranteEtMettreAJourParamRubrique();
    void ActualiserCourrierRessourceCourante();
    void AccederRessourceCourantePourImpressionLettreType();
    void ActualiserCourrierPourImpressionLettreType();
    void MettreAJourBoutons();
    void FormShow();
    void FormClose();
    void BtnPrecedentClick();
    void BtnSuivantClick();
    void ScrollBarZoomChange();

    // The recipient numbers of the shown recipient's letters: a pupil's guardians who receive
    // letters (1, 2), 0 for one letter to nobody in particular; and which of them is shown.
    const std::vector<int32_t>& LettresDuDestinataire() const { return lettres_; }
    size_t LettreMontree() const { return lettre_; }

private:
    void MontrerLettre();
    std::vector<int32_t> lettres_{0};
    size_t lettre_ = 0;
    std::unique_ptr<TPagesCourrier> pages_;
};

// Each opener makes the form, runs it modally and frees it; the lists are copied.
void ApercuLettresTypes(std::span<const uint32_t> lettresTypes);
void ApercuPublipostage(uint8_t genre, std::span<const uint32_t> destinataires, std::span<const uint32_t> lettresTypes,
                        bool avecMaitreDeStage);
void ApercuPublipostagePunitions(uint8_t genre, std::span<const uint32_t> eleves, std::span<const uint32_t> lettresTypes,
                                 std::span<const uint32_t> punitions, uint32_t lettreTypeNonPrecisee,
                                 std::vector<std::vector<uint32_t>> punitionsDesLettres = {});
void ApercuPublipostageSanctions(uint8_t genre, std::span<const uint32_t> eleves, std::span<const uint32_t> lettresTypes,
                                 std::span<const uint32_t> sanctions, uint32_t lettreTypeNonPrecisee,
                                 std::vector<std::vector<uint32_t>> sanctionsDesLettres = {});

} // namespace tvl
