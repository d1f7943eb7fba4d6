#pragma once
// The printout of the three discipline lists (the punishments over a period, the scheduled
// detentions and community work, the sanctions): the lines the current list shows (its selection
// or all of them), in the columns chosen from the list kind's catalogue, under two title rows where
// related columns share a group title, with pictures for a punishment's state and for the letters
// and SMS sent. Opened by the print command while one of the lists is the current view, with the
// list's request; it reads no screen.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/ColonnesImpressionListe.h"
#include "print/panel/SqueletteImpression.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/LignesSanctions.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// The list printed.
enum : uint8_t { kListeImpPunitions = 0, kListeImpPunitionsProg = 1, kListeImpSanctions = 2 };
// A punishment's state picture.
enum : uint8_t { kEtatImpRealisee = 0, kEtatImpNonRealisee = 1, kEtatImpProgrammee = 2, kEtatImpDepassee = 3 };

// One printed line.
struct LigneImpListeDiscipline {
    uint32_t Numero;
    uint8_t Genre; // 0 printed; 1 not drawn
    ShortString<50> Classe, Eleve, Date, Nature, Motif, Demandeur, Periode, Commentaire, Duree;
    ShortString<20> DateProgrammee;
    ShortString<10> HeureProgrammee;
    ShortString<50> Surveillant, Lieu;
    ShortString<30> Courrier, Sms;
    uint8_t CourrierEnvoye, SmsEnvoye;
    ShortString<10> MarqueCourrier, MarqueSms, TexteEtat, DateRealisee;
    uint8_t IconeEtat;
    uint8_t RealiseeAutreJour;
    ShortString<255> Travail;
};

// A list's catalogue kind, options key, window caption and page title.
struct ListeImpDiscipline {
    const char* Options;
    uint8_t Genre;
    const char* CleTitreFenetre;
    const char* CleTitrePage;
};
const ListeImpDiscipline& ListeImpressionDiscipline(uint8_t liste);

// A printed line of a punishment row (the punishments list or the scheduled one), or of a sanction
// row; `aujourdhui` decides whether a scheduled date has passed.
LigneImpListeDiscipline LigneImpDePunition(const LignePunition& l, uint8_t liste, double aujourdhui);
LigneImpListeDiscipline LigneImpDeSanction(const LigneSanction& l);

// The text a column prints from a line; empty for a picture column or a name not of the lists.
std::string TexteColonneListeDiscipline(const LigneImpListeDiscipline& l, const std::string& nom);
// The header group of a column (1 pupil, 2 notification, 3 scheduling, 4 mail merge), 0 none.
int GroupeColonneListeDiscipline(const std::string& nom);
// Whether a column of the list may be printed with the list's shown blocks (bit 0 block 1, bit 1
// block 2, bit 2 block 3) and for a connected teacher.
bool ColonneListeDisciplineDisponible(uint8_t liste, const std::string& nom, uint8_t blocs, bool enseignant);

// What the list gives the printout when it opens it.
struct DemandeImpListesDiscipline {
    uint8_t Liste = kListeImpPunitions;
    std::vector<LignePunition> Punitions; // the list's rows in its order (lists 0 and 1)
    std::vector<LigneSanction> Sanctions; // (list 2)
    std::vector<uint32_t> Selection;      // positions from 1 of the selected rows, in selection order
    uint8_t Blocs = 0xFF;                 // the blocks the list shows
    bool Enseignant = false;
    double Debut = 0, Fin = 0; // the lists' period
    double Aujourdhui = 0;
    // The list's state pictures, done, not done, scheduled, date passed.
    std::array<QImage, 4> ImagesEtat;

    uint32_t Nombre() const { return uint32_t(Liste == kListeImpSanctions ? Sanctions.size() : Punitions.size()); }
};
// The request of each list while it is the current view, else none (without `complete`, only
// whether it is) (FicheListePunitions.cpp,
// ListePunitionsProgrammees.cpp, FicheListeSanctions.cpp).
std::optional<DemandeImpListesDiscipline> DemandeImpListePunitionsEcran(bool complete = true);
std::optional<DemandeImpListesDiscipline> DemandeImpListePunitionsProgEcran(bool complete = true);
std::optional<DemandeImpListesDiscipline> DemandeImpListeSanctionsEcran(bool complete = true);

class TFicheImpSanctionsPunitionsListe : public vcl::TForm {
public:
    explicit TFicheImpSanctionsPunitionsListe(DemandeImpListesDiscipline demande, QWidget* owner = nullptr);
    ~TFicheImpSanctionsPunitionsListe() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    std::unique_ptr<TColonnesImpressionListe> Colonnes;
    std::string Erreur;
    const DemandeImpListesDiscipline Demande;
    const uint8_t ListeImpSanctions;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);
    // The printed lines of the radios' choice, in order.
    std::vector<LigneImpListeDiscipline> LignesAImprimer() const;
    const std::vector<LigneImpListeDiscipline>& Lignes() const { return construites_; }
    // The period written over the title rows.
    std::string TextePeriode() const;

private:
    void DefinirDisponibiliteColonnes();
    void Dessiner(const std::string& nom, int rang, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    void DessinerImageImpListes(vcl::TCanvas& c, const vcl::TRect& r, const QImage& img, vcl::TColor fond) const;
    void DessinerTitre(const std::string& nom, int rang, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c, vcl::TRect& rect);

    TLignesImpression<LigneImpListeDiscipline> lignes_;
    std::vector<LigneImpListeDiscipline> construites_;
    bool noirEtBlanc_ = false;
};

bool LancerImpressionListesDiscipline(bool requeteSeule);

void InitialiserImpListesDiscipline();
void FinaliserImpListesDiscipline();

} // namespace tvl
