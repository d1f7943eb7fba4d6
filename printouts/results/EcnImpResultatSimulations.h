#pragma once
// L'impression des simulations de moyennes (Ctrl+P sur la page des simulations de l'onglet des
// résultats) : pour chaque classe, ses élèves en lignes ; en colonnes, les moyennes générales de
// chaque simulation puis les moyennes par matière ; au-dessus, les matières en oblique et une ligne
// par simulation avec ses coefficients ; dessous, les moyennes de la classe. Les colonnes qui ne
// tiennent pas partent en tranches, chacune sur ses pages : les matières, et les simulations
// elles-mêmes quand elles sont plus nombreuses que les colonnes d'une page. Les textes sont ceux de la
// feuille des résultats (marks/examens/TvlAffResultatSimulationVisualisation.h).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "marks/examens/TvlAffResultatSimulationVisualisation.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TQRVCLImprimante;

constexpr uint32_t kColonnesImpSimulations = 40;

enum : uint8_t { kSimImpVide = 0, kSimImpTitre = 1, kSimImpMatiere = 2, kSimImpSimulation = 3, kSimImpCorps = 4, kSimImpMoyenne = 5 };

struct TLigneSimulationImp {
    uint32_t Numero;
    uint32_t NombreSimulations; // les colonnes de simulation de la tranche de la ligne
    uint8_t Genre;
    ShortString<150> Libelle;
    std::array<ShortString<50>, kColonnesImpSimulations> Cellules;
    std::array<ShortString<50>, kColonnesImpSimulations> SecondsTextes;
    std::array<uint32_t, kColonnesImpSimulations> CouleursFond;
    std::array<uint32_t, kColonnesImpSimulations> CouleursTexte;
    std::array<uint8_t, kColonnesImpSimulations> Gras;
    std::array<uint8_t, kColonnesImpSimulations> Visibles;
};

// Ce que l'impression lit d'une colonne de matière montrée, à côté des résultats.
struct ColonneImpSimulations {
    std::string Matiere;
    std::string Professeur;
    uint32_t Couleur = 0x00FFFFFF;
    bool Principale = true;
};

// Une tranche : les simulations [PremiereSimulation, + Simulations) et les matières [PremiereMatiere,
// + Matieres).
struct TrancheImpSimulations {
    uint32_t PremiereSimulation = 0, Simulations = 0, PremiereMatiere = 0, Matieres = 0;
    bool operator==(const TrancheImpSimulations&) const = default;
};
// Les tranches d'une classe de S simulations et M matières, K colonnes de valeur par page : moins de
// simulations que de colonnes, toutes à chaque tranche et K - S matières à la suite ; sinon les
// simulations par K, sans matière. Rien sans matière.
std::vector<TrancheImpSimulations> TranchesImpSimulations(uint32_t simulations, uint32_t matieres, uint32_t colonnes);

// Les lignes d'un passage, pour R lignes par page et K colonnes de valeur.
class ConstructionImpSimulations {
public:
    ConstructionImpSimulations(uint32_t lignesParPage, uint32_t colonnes, std::string periode, uint32_t couleurAlternee, bool nomsProfesseurs);
    // Les lignes d'une classe : toutes ses tranches, chacune commençant une page ; rien quand la page
    // ne tient pas les titres, l'en-tête et deux lignes.
    void AjouterClasse(const std::string& classe, const ResultatsSimulation& r, const std::vector<ColonneImpSimulations>& colonnes);
    std::vector<TLigneSimulationImp> Lignes;

private:
    TLigneSimulationImp& Ajouter(uint8_t genre);
    void Titres();
    void Entete();
    void SautPage(uint32_t lignes);
    void CompleterPage();
    uint32_t Place() const { return uint32_t(Lignes.size()) % r_; }

    const uint32_t r_, k_;
    const std::string periode_;
    const uint32_t alternee_;
    const bool noms_;
    std::string classe_;
    const ResultatsSimulation* res_ = nullptr;
    const std::vector<ColonneImpSimulations>* colonnes_ = nullptr;
    TrancheImpSimulations t_;
};

// Les colonnes de valeur qu'une page tient, pour sa largeur utile (dixièmes de millimètre) et la
// taille de police du panneau ; 1 à 40.
uint32_t ColonnesImpSimulations(double largeurUtile, int32_t taille);

class TFicheImpResultatSimulations : public vcl::TForm {
public:
    explicit TFicheImpResultatSimulations(QWidget* owner = nullptr);
    ~TFicheImpResultatSimulations() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* ImprimeNomProf = nullptr;
    bool ImprimerNomProf = false;
    std::string Erreur;

    void FormShow();
    void FormClose();
    void ImprimeNomProfClick();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    ResultatPassage DernierPassage;

private:
    uint32_t Colonnes() const;
    void Remplir(uint32_t lignesParPage);
    void Peindre(int colonne, TQRVCLBande& b, int32_t ligne, vcl::TCanvas& c);

    TLignesImpression<TLigneSimulationImp> lignes_;
    bool noirEtBlanc_ = false;
};

// Sous la clé "impResultatSimulations" de l'aiguillage : la fiche ouverte sur la page des simulations.
bool LancerImpResultatSimulations(bool requeteSeule);

void InitialiserImpResultatSimulations();
void FinaliserImpResultatSimulations();

} // namespace tvl
