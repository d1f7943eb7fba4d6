#pragma once
// The transcript printout: one copy per recipient of each chosen pupil (the archive copy, each
// guardian, the internship master), in that order, each copy laid out page by page on the report
// engine (one transcript page per report page: a row that carries the pupil, then filler rows),
// optionally with the appraisals on annex pages after the copy's pages, and optionally e-mailed.
// The form runs in three modes: 0 from the print command, 1 embedded in the pupils' documents,
// 2 silent after each report card. A run frees its page table and restores the panel's margins and
// header box and the tables' cursors on every path.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "print/device/DestinatairesBulletin.h"
#include "print/engine/VclQrReport.h"
#include "recordstore/Stockage.h"
#include "tables/notes/DonneesReleve.h"

class QGroupBox;

namespace tvl {

class TQRVCLImprimante;
class XmlElement;
struct TPeriodeImprimee;

// The printout's options, one set for the program, kept under "impReleveNote".
struct TypeImpParametresReleve {
    uint8_t Destinataires = 2;  // 1 archive, 2 (and 4) guardians, 8 internship master
    bool FormatEnveloppe = false;
    bool AvecCadre = false;
    bool LibelleLongMatiere = false;
    bool AppreciationAnnexe = false;
    bool Quadrillage = false;
    bool PleinePage = false;
    std::string EnTeteEMailResponsables;
    std::string EnTeteEMailMDS;
};
extern TypeImpParametresReleve ImpParametresReleve;
// The header a mail starts with by default: the greeting, the key's sentence, the establishment.
std::string EnTeteEMailReleveParDefaut(bool maitreDeStage);

// One page of a copy: the pupil (0 on filler rows), its class, the recipient's kind, the transcript
// lines the page prints, whether it is an annex page of appraisals, and which of the run's computed
// transcripts it draws (from 1).
struct PageCopieReleve {
    uint32_t Numero;
    uint32_t Eleve;
    uint32_t Classe;
    uint8_t Genre;
    int32_t PremiereLigne;
    int32_t NombreLignes;
    uint8_t Annexe;
    uint32_t Releve;
};

// How a copy's lines fall on its pages: lignes transcript lines, pied when the footer appraisal
// takes one line's room at the end, parPremiere and parSuivante the rows that fit the first and
// the next pages. The last page never holds the footer alone: the page before gives it a line.
struct TrancheReleve {
    int32_t PremiereLigne;
    int32_t NombreLignes;
};
std::vector<TrancheReleve> RepartirLignesReleve(int32_t lignes, bool pied, int32_t parPremiere, int32_t parSuivante);

// Rows of a transcript page that fit: room in tenths of a millimetre, row height L and the extra
// line of the rows, at least 1.
int32_t LignesQuiTiennent(double place, double hauteurLigne, bool ligneSupplementaire);

// What the last run did (for the callers and the tests).
struct BilanImpressionReleve {
    int32_t Copies = 0;        // paper copies queued
    int32_t Pages = 0;         // page rows that carry a pupil
    int32_t Courriels = 0;     // mails accepted by the server
    std::vector<uint8_t> Genres;       // the kinds of the queued copies, in order
    std::vector<std::string> Echecs;   // addresses a mail could not reach
    bool Imprime = false;
};
extern BilanImpressionReleve BilanReleves;

// One run's request, filled by its caller (the print command of the transcript screens): the
// classes selected and the pupils selected in them, or from the groups view the groups instead of
// the classes; the run reads nothing else of what to print.
struct DemandeImpressionReleves {
    std::vector<uint32_t> Classes;
    std::vector<uint32_t> Eleves;
    bool ParGroupes = false;
    std::vector<uint32_t> Groupes;
};

// The transcript screens' choice as the print command last read it (CommandeImpressionReleves.cpp):
// the classes and pupils, and the groups when the groups view was shown.
struct SelectionImpressionReleves {
    std::vector<uint32_t> Classes;
    std::vector<uint32_t> Eleves;
};
extern SelectionImpressionReleves SelectionReleves;
struct GroupesImpressionReleves {
    bool Actif = false;
    std::vector<uint32_t> Groupes;
};
extern GroupesImpressionReleves GroupesReleves;
// That choice as a request.
DemandeImpressionReleves DemandeImpressionRelevesDesEcrans();

class TFicheImpNotesReleve : public vcl::TForm {
public:
    // Without a request: the transcript screens' choice (DemandeImpressionRelevesDesEcrans).
    explicit TFicheImpNotesReleve(QWidget* owner = nullptr);
    explicit TFicheImpNotesReleve(DemandeImpressionReleves demande, QWidget* owner = nullptr);
    // The dedicated constructor of the embedded and silent callers: the Sélection radio chosen.
    TFicheImpNotesReleve(QWidget* owner, uint8_t modeImpression);
    ~TFicheImpNotesReleve() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    // Left by the creation when there is nothing to print: the dispatcher shows it instead.
    std::string Erreur;
    bool SelectionRadio = false;

    vcl::TCheckBox* CBDestEtablissement = nullptr;
    vcl::TCheckBox* CBDestResponsables = nullptr;
    vcl::TCheckBox* CBDestMaitreDeStage = nullptr;
    vcl::TCheckBox* CheckBoxFormatEnveloppe = nullptr;
    vcl::TCheckBox* CheckBoxCadreAdresse = nullptr;
    vcl::TCheckBox* CBLibelleLongMatiere = nullptr;
    vcl::TCheckBox* CBAppreciationAnnexe = nullptr;
    vcl::TCheckBox* CheckBoxQuadrillage = nullptr;
    vcl::TCheckBox* CheckBoxPleinePage = nullptr;
    vcl::TMemo* MemoEnteteEmail = nullptr;
    vcl::TMemo* MemoMDS = nullptr;

    void FormShow();
    void FormClose();
    void ChargerOptionsReleve();
    void SauverOptionsReleve();
    void AfficherOptionsReleve();
    bool EnveloppePossible() const;
    bool EnveloppeActive() const { return ImpParametresReleve.FormatEnveloppe && EnveloppePossible(); }

    // The batch's pupils and their classes in place of the screens' choice.
    void DefinirDemande(DemandeImpressionReleves demande) { demande_ = std::move(demande); }
    // The whole run; true when a report was handed to the printer or the preview.
    bool LancerImpressionReleve(uint32_t bouton, bool modeCourriel, uint32_t eleve, const DestinataireDocument* destinataire,
                                bool externe);
    // The e-mail button: the mailable recipients, the choice, the connection, then the run.
    void QRVCLImprimante1MailOnClickButton();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);

    // The page table of the run in progress (null outside a run).
    TTableStockage* TablePages() const { return pages_; }

private:
    void Construire();
    bool ParcourirElevesReleve(bool modeCourriel);
    bool ImprimerExemplairesEleve(bool modeCourriel);
    void ImprimerExemplaire(bool modeCourriel, const DestinataireDocument& d);
    void PreparerPagesExemplaire(uint8_t genre);
    int32_t CalculerLignesParPage(bool premiere, uint8_t genre) const;
    void EnvoyerExemplaireParEMail(const DestinataireDocument& d);
    void CalculerEleve(uint32_t classe, uint32_t eleve, bool finir);
    void DessinerPageReleve(TQRVCLBande& bande, vcl::TCanvas& canvas, const vcl::TRect& rect);

    std::array<QGroupBox*, 4> groupes_{};
    uint8_t mode_ = 0;
    uint32_t eleve_ = 0;
    uint32_t classe_ = 0;
    bool courrielTraite_ = false;
    bool enveloppe_ = false;
    bool titreEntete_ = false;  // the panel's header box was on: the page title goes in the title row  // the run lays its first pages out for a window envelope
    uint32_t numero_ = 0;
    TTableStockage* pages_ = nullptr;
    DemandeImpressionReleves demande_;
    ContexteReleve releve_;  // the transcript of the class or pupil being printed
    // Each pupil's transcript as the run computed it to lay out its copies: their pages draw it
    // without computing it again. Kept for the run.
    std::vector<ContexteReleve> calcules_;
    bool releveGarde_ = false;  // releve_ is already the last of calcules_
    uint32_t dernierDessine_ = 0;  // the last page drawn's: releve_ after the run, as that page left it
};

// The print command while the transcript screens are shown (requeteSeule: only whether there is a
// printout); false otherwise. Answered from the screens (CommandeImpressionReleves.cpp): the printout
// reads none.
bool LancerImpressionReleves(bool requeteSeule);
// Set by the transcript screens while they are shown.
extern bool EcranReleveAffiche;

void InitialiserImpressionReleves();
void FinaliserImpressionReleves();

} // namespace tvl
