#pragma once
// The printout of the SMS sent over a period as the sent-SMS page shows them: its visible rows (the
// SMS alone, or at a cumulated level the month, group and recipient rows with their numbers and
// costs) or the lines chosen in its list; printed whole it ends with the period's total cost in a
// box two rows high. Three fixed rows on every page: the period over two, then the column titles.
// Printed in black and white, the panel's setting is set aside for the printout's own greys and
// given back afterwards, whatever happened. The print command opens it while the page is shown.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// Kinds of printed rows: the screen's levels (month, group of recipients, recipient, SMS), then the
// period's total and the row under it that the total's box covers.
constexpr int32_t kImpSMSMois = 1, kImpSMSGroupe = 2, kImpSMSDestinataire = 3, kImpSMSUn = 4, kImpSMSTotal = 5, kImpSMSFin = 6;

// One row of the page as it shows it.
struct LigneSMSAImprimer {
    int32_t Genre = kImpSMSUn;
    double Envoi = 0;
    std::string Classe, Nom, Type, Destinataire, Etat;
    bool Erreur = false;
    int32_t Nombre = 1;
    double Cout = 0;
};

// What the sent-SMS page gives its printout: its level mode, its visible rows in the list's order,
// its selected lines in the list's order, the period's total cost and the period's label.
struct DemandeImpSMSEnvoyes {
    int Niveau = 0;
    std::vector<LigneSMSAImprimer> Visibles;
    std::vector<LigneSMSAImprimer> Selection;
    double CoutTotal = 0;
    std::string Periode;
};

struct LigneImpSMSEnvoyes {
    uint32_t Numero;
    int32_t Genre;
    double Envoi;
    ShortString<255> Classe;
    ShortString<255> Nom;
    ShortString<255> Type;
    ShortString<255> Destinataire;
    ShortString<255> Etat;
    int32_t Erreur;
    int32_t Nombre;
    double Cout;
};

// "Cumul du mois de " with the month's long name and the year; a cost with three decimals and the
// euro sign. The page and its printout write them alike.
std::string TexteCumulMois(double date);
std::string TexteCoutSMS(double cout);

// The colours and weight of a row of that kind, in colour or in the printout's greys.
struct CouleursLigneSMS {
    vcl::TColor Texte, Fond;
    bool Gras;
};
CouleursLigneSMS CouleurLigneSMS(int32_t genre, bool gris);

class TFicheImpSMSEnvoyes : public vcl::TForm {
public:
    explicit TFicheImpSMSEnvoyes(DemandeImpSMSEnvoyes demande, QWidget* owner = nullptr);
    ~TFicheImpSMSEnvoyes() override;

    const DemandeImpSMSEnvoyes Demande;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    // Left by the creation when the page shows no row: the print command says it instead.
    std::string Erreur;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    // 8 with the number column (a cumulated level), else 7.
    int NombreColonnesSMS() const { return Demande.Niveau != 0 ? 8 : 7; }
    // What the last run did, the rows it stored, and whether it drew in its greys.
    ResultatPassage DernierPassage;
    std::vector<LigneImpSMSEnvoyes> LignesImprimees;
    bool GrisDernierPassage = false;

private:
    // The page's visible rows and the total, or its chosen lines.
    void RemplirTableImpSMSEnvoyes(uint32_t lignesParPage, bool tout);
    void AjouterLigneSMS(const LigneSMSAImprimer& ligne);
    void AjouterTotalSMS(uint32_t lignesParPage);
    void Dessiner(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);
    void RendreNoirEtBlanc();
    TLignesImpression<LigneImpSMSEnvoyes> lignes_;
    bool gris_ = false;
    // the panel's black and white set aside for this run, to give back
    bool noirEtBlancARendre_ = false;
};

// The form, modal, on that request (the no-SMS message instead when the page shows no row).
bool OuvrirImpSMSEnvoyes(const DemandeImpSMSEnvoyes& demande);
// The form open now, for tests; null otherwise.
extern TFicheImpSMSEnvoyes* FicheImpSMSEnvoyesOuverte;

} // namespace tvl
