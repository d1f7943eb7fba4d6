#pragma once
// The guidance recap printout (options "impOrientationSaisieRecap"), opened by the print command
// while the guidance list is shown: one block per pupil with the requests of both steps and their
// answers, the council's opinion, the decision, the appeal, the definitive decision, the effective
// orientation and the yearly average; the rows as the list holds them (its order, its choice of
// showing every request, its selection).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"
#include "tables/orientation/LignesOrientation.h"

namespace tvl {

class TQRVCLImprimante;
class TQRVCLBande;
struct TEtatLigne;

// What the list gives its printout.
struct DemandeImpRecapOrientation {
    std::vector<LigneOrientation> Lignes; // in the shown order
    std::vector<size_t> Selection;        // the selected rows, ascending
    bool AfficherTout = false;            // every request shown, one line each
    std::string TexteClasse, TexteNiveau, LibelleEtape1, LibelleEtape2;
};

struct LigneImpRecapOrientation {
    uint32_t Numero;
    uint8_t GenreLigne; // 1 a pupil's first line, 2 a following one, 0 blank
    uint32_t NombreLignes;
    ShortString<50> Nom;
    ShortString<25> Prenom;
    ShortString<50> Classe, Demande1, Reponse1, AvisConseil, Demande2, Reponse2, Decision;
    uint8_t Appel;
    ShortString<50> DecisionDefinitive, OrientationEffective, Moyenne;
};

// The lines of the rows given, blocks kept whole on a page of `parPage` rows when they fit in one.
std::vector<LigneImpRecapOrientation> LignesImpRecapOrientation(const DemandeImpRecapOrientation& demande,
                                                               const std::vector<size_t>& rangees, uint32_t parPage);

class TFicheImpOrientationSaisieRecap : public vcl::TForm {
public:
    explicit TFicheImpOrientationSaisieRecap(DemandeImpRecapOrientation demande, QWidget* owner = nullptr);
    ~TFicheImpOrientationSaisieRecap() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    const DemandeImpRecapOrientation Demande;
    // Left at creation when the list is empty: the print command says it instead.
    std::string Erreur;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

private:
    void Dessiner(int colonne, TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c);
    TLignesImpression<LigneImpRecapOrientation> lignes_;
};

void FinaliserImpRecapOrientation();

} // namespace tvl
