#pragma once
// The printout of the letters sent as the archive list shows them: the same group, period and rows
// (letters, and in the pupils' tree the group rows with their totals) in the same order, the rows
// selected in the list or all its visible rows. Columns by relative widths; every page starts with
// the period over two fixed rows, then the column titles. No room for two rows on a page: said so,
// nothing printed. The print command opens it while the archive page is shown.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"
#include "tables/communication/TvlAffArchiveCourrier.h"

namespace tvl {

class TQRVCLImprimante;

// What the archive page gives its printout: its group, its level mode, its rows in the list's
// order (the visible ones and the selected ones) and the period's label.
struct DemandeImpCourriersEnvoyes {
    int Groupe = kGroupeArchiveEleves;
    int Niveau = 0;
    std::vector<LigneArchiveCourrier> Visibles;
    std::vector<LigneArchiveCourrier> Selection;
    std::string Periode;
};

constexpr uint8_t kGenreLigneTitresImp = 0, kGenreLigneCourrierImp = 1, kGenreLigneVideImp = 2;

struct LigneImpCourrierEnvoye {
    uint32_t Numero;
    uint8_t GenreLigne;
    ShortString<15> DateCourrier;
    ShortString<50> PremiereColonne;
    ShortString<50> NomModele;
    ShortString<50> Categorie;
    ShortString<50> Eleve;
    ShortString<50> Destinataire;
    ShortString<10> Cumul;
    uint8_t Gras;
    uint32_t CouleurTexte;
    uint32_t CouleurFond;
};

class TFicheImpCourriersEnvoyes : public vcl::TForm {
public:
    explicit TFicheImpCourriersEnvoyes(DemandeImpCourriersEnvoyes demande, QWidget* owner = nullptr);
    ~TFicheImpCourriersEnvoyes() override;

    const DemandeImpCourriersEnvoyes Demande;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    // Left by the creation when the list is empty: the dispatcher shows it instead.
    std::string Erreur;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    // The columns present, in their order, with their weights; and what the last run did.
    int NombreColonnesImp() const;
    ResultatPassage DernierPassage;
    // The rows the last run stored, kept for the tests.
    std::vector<LigneImpCourrierEnvoye> LignesImprimees;

private:
    void RemplirLignesImp(uint32_t lignesParPage);
    void AjouterLigneTitresImp();
    void AjouterLigneCourrierImp(const LigneArchiveCourrier& ligne, size_t k, size_t n, uint32_t lignesParPage);
    TLignesImpression<LigneImpCourrierEnvoye> lignes_;
    bool noirEtBlanc_ = false;
};

// The form, modal, on that request (the empty-list message instead when it has no visible row).
bool OuvrirImpCourriersEnvoyes(const DemandeImpCourriersEnvoyes& demande);
// The form open now, for tests; null otherwise.
extern TFicheImpCourriersEnvoyes* FicheImpCourriersEnvoyesOuverte;

} // namespace tvl
