#pragma once
// Le tableau de contrôle des cahiers de textes (Ctrl+P sur l'affichage « cahier de textes » des
// professeurs, des classes ou des groupes) : pour chaque ressource choisie, les cours de la semaine
// du listage jour par jour, si le cahier de chaque cours est rédigé (un « ? » rouge sinon) et les
// échéances du travail donné. Une ressource sans cours dans la semaine n'a pas de bloc ; chaque bloc
// commence une page neuve, ses titres repris avec la mention de suite sur les pages suivantes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/FormateurColonne.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

namespace tvl {

class TQRVCLImprimante;

// Les genres de lignes.
enum : uint8_t {
    kImpCdTVide = 0,
    kImpCdTTitre = 1,
    kImpCdTEntetes = 2,
    kImpCdTSousEntetes = 3,
    kImpCdTJour = 4,
    kImpCdTCours = 5,
};
constexpr int kColonnesImpCdT = 7; // 0 heures, 1 matière, 2 professeur, 3 classe ou groupe, 4 contenu, 5 à apprendre, 6 à faire

struct LigneImpCahierTexte {
    uint32_t Numero;
    uint8_t Genre;
    ShortString<255> Textes[kColonnesImpCdT];
    int32_t NombreLignes; // sur la première ligne d'un cours seulement
};

class TLignesImpCahierTexte : public TLignesImpression<LigneImpCahierTexte> {};

// Ce que l'affichage donne à l'impression : le genre de ressources (2 professeurs, 3 classes, 4
// groupes), les ressources sélectionnées dans l'ordre de la liste et les lignes de la liste (ses
// extraites), dans son ordre.
struct DemandeImpCahierTexte {
    int Genre = 2;
    std::vector<uint32_t> Selection;
    std::vector<uint32_t> Extraction;
};
DemandeImpCahierTexte DemandeImpCahierTexteDeLaVue(int genre);

class TFicheImpCahierTexte : public vcl::TForm {
public:
    explicit TFicheImpCahierTexte(DemandeImpCahierTexte demande, QWidget* owner = nullptr);
    ~TFicheImpCahierTexte() override;

    const DemandeImpCahierTexte Demande;
    // Laissé par la construction quand il n'y a rien à lister.
    std::string Erreur;
    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu);

    const char* Cle() const;
    // Les ressources du bouton radio, dans l'ordre de l'impression ; "Tout" sans toucher l'écran.
    std::vector<uint32_t> Ressources(TRessourceImpression ressource) const;
    // Le document rempli pour ces ressources, parPage lignes par page (le formateur mesuré d'abord).
    void Remplir(const std::vector<uint32_t>& ressources, uint32_t parPage);
    TLignesImpCahierTexte& Lignes() { return lignes_; }
    double Largeur(int colonne) const { return largeurs_[colonne]; }

private:
    void Ajouter(uint8_t genre, const std::vector<std::string>& textes, int32_t nombre = 0);
    void AjouterTitres(uint32_t ressource, bool suite);
    void CompleterPage(uint32_t parPage);
    void EcrireBloc(uint32_t ressource, uint32_t parPage);
    std::vector<std::string> Decouper(int colonne, const std::string& texte);
    bool ColonneImprimee(int colonne) const;
    void DessinerCellule(TQRVCLBande& b, int colonne, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& c, vcl::TRect& rect);

    TLignesImpCahierTexte lignes_;
    TFormateurColonne formateur_;
    double largeurs_[kColonnesImpCdT] = {};
};

bool LancerImpCahierTexte(bool requeteSeule, int genre);
void InitialiserImpCahierTexte();
void FinaliserImpCahierTexte();

} // namespace tvl
