#pragma once
// L'impression des maîtres de stage (Ctrl+P sur l'écran des maîtres de stage de l'onglet des
// données) : un bloc par maître, une ligne par stagiaire, les données du maître sur la première
// ligne du bloc et chaque colonne encadrée sur tout le bloc. Un bloc qui tient sur une page n'est
// jamais coupé ; plus long qu'une page, sa première ligne de chaque page reprend le maître. Les
// colonnes sont celles du genre 17 du catalogue ; à la première utilisation, celles de l'écran.
// "Tout" imprime ce que son nombre annonce : les maîtres que désigne le filtre des classes, triés
// comme l'écran trie ; l'écran n'en est pas changé.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/LignesMaitresDeStage.h"
#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"

namespace tvl {

class TColonnesImpressionListe;
class TQRVCLImprimante;

// Une ligne imprimée : le maître, le stagiaire de la ligne (le rang de son nom, 0 sans), et, sur une
// ligne de début de bloc, le nombre de lignes que les cadres couvrent sur cette page. Une ligne
// blanche (maître 0) complète une page avant un bloc qui n'y tiendrait pas.
struct LigneImpMaitreDeStage {
    uint32_t Numero;
    uint32_t Maitre;
    uint32_t Stagiaire;
    uint8_t DebutBloc;
    uint32_t Etendue;
};

// La disposition d'un bloc de `lignes` lignes après `faites` lignes, `parPage` par page : les lignes
// blanches d'abord, puis pour chaque ligne du bloc si elle en est un début (la première, ou la
// première d'une page) et l'étendue de ses cadres, bornée à la fin de la page.
struct DispositionBloc {
    uint32_t Blanches = 0;
    struct Ligne {
        bool Debut = false;
        uint32_t Etendue = 0;
    };
    std::vector<Ligne> Lignes;
};
DispositionBloc DisposerBlocMaitreDeStage(uint32_t faites, uint32_t lignes, uint32_t parPage);

class TFicheImpDonneeMaitreDeStage : public vcl::TForm {
public:
    explicit TFicheImpDonneeMaitreDeStage(QWidget* owner = nullptr);
    // La liste telle que la commande la donne ; un appelant sans la liste donne la sienne (vide :
    // "Tout" seul, sur aucune classe).
    explicit TFicheImpDonneeMaitreDeStage(ListeMaitresDeStageMontree demande, QWidget* owner = nullptr);
    const ListeMaitresDeStageMontree Demande;
    ~TFicheImpDonneeMaitreDeStage() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    std::unique_ptr<TColonnesImpressionListe> Colonnes;
    // Pourquoi la fiche ne s'ouvre pas ; vide : elle s'ouvre.
    std::string Erreur;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    // Boutons 1 (aperçu) et 2 (impression).
    bool Imprimer(bool apercu);
    ResultatPassage DernierPassage;

private:
    void Remplir(uint32_t parPage);
    void DessinerFiltre(TQRVCLBande& bande, vcl::TCanvas& canvas, const vcl::TRect& rect);
    void DessinerCellule(int code, TQRVCLBande& bande, int32_t ligne, const TEtatLigne& etat, vcl::TCanvas& canvas,
                         vcl::TRect& rect);
    TLignesImpression<LigneImpMaitreDeStage> lignes_;
    // Les noms des stagiaires du passage, triés par maître ; les lignes en gardent le rang.
    std::vector<std::string> stagiaires_;
    bool premiereUtilisation_ = false;
};

// Le texte imprimé d'une colonne (codes 1 à 16 du genre 17, sauf la coche 5) pour le maître courant :
// celui de la liste, sans identifiant et le mot de passe masqué quand un professeur est connecté.
std::string TexteCelluleMaitreDeStage(int code);

// Les noms des stagiaires du maître courant, dans l'ordre des listes du programme.
std::vector<std::string> StagiairesMaitreDeStageCourant();

// Les maîtres que "Tout" imprime : ceux que désigne l'entrée du filtre des classes de l'écran (la
// première : les maîtres des élèves des classes extraites et ceux sans stagiaire ; la dernière :
// ceux sans stagiaire ; une classe : les maîtres de ses élèves), triés comme l'écran trie.
std::vector<uint32_t> MaitresDeStageATousImprimer(
    const ListeMaitresDeStageMontree& liste = LireListeMaitresDeStageMontree());

// Sous la clé "impDonneeMaitreDeStage" de l'aiguillage : la fiche ouverte (requeteSeule : rien de
// créé).
bool LancerImpDonneeMaitreDeStage(bool requeteSeule);

void InitialiserImpDonneeMaitreDeStage();
void FinaliserImpDonneeMaitreDeStage();

} // namespace tvl
