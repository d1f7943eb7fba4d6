#pragma once
// Ce que toutes les fiches d'impression en lignes font de la même façon, au-delà de leur liaison
// (LiaisonFicheImpression.h) : le document de lignes d'un passage, le passage des boutons 1 et 2
// (mise en page, remplissage sous la fenêtre d'attente, pages, confirmation, aperçu ou impression),
// les ressources à imprimer d'un écran de liste (Sélection, Extraction, Tout) et l'échelle des
// colonnes de largeurs relatives. Une impression ne dit plus que ce qui lui est propre : ses lignes,
// leur remplissage et ses cellules ; EcnImpListeEleve (printouts/lists/) en est l'exemple complet.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "print/panel/LiaisonFicheImpression.h"
#include "recordstore/Stockage.h"

namespace tvl {

class TQRVCLImprimante;
class TQRVCLReport;

// ---- Le document de lignes ------------------------------------------------------------------------

// Le document d'un passage : une table du stockage, une ligne imprimée par enregistrement, numérotée
// 1, 2, 3... dans l'ordre des ajouts (clé 1 sur `Numero`), qui n'existe que pendant le passage. Le
// passage le crée et le libère ; la forme de la ligne est celle de chaque impression.
class TDocumentImpression {
public:
    virtual ~TDocumentImpression() { Liberer(); }
    uint32_t Nombre() const { return table_ ? StockageNombreRecords(table_) : 0; }
    bool Existe() const { return table_ != nullptr; }
    // Créé neuf : un document laissé par un passage interrompu est libéré d'abord.
    virtual void Creer() = 0;
    void Liberer() {
        if (table_) StockageLibererTable(table_);
        table_ = nullptr;
        numero_ = 0;
    }

protected:
    TTableStockage* table_ = nullptr;
    uint32_t numero_ = 0;
};

// `Ligne` commence par son `Numero` (32 bits) ; ses autres champs sont remis à zéro à chaque ligne.
template <class Ligne> class TLignesImpression : public TDocumentImpression {
public:
    void Creer() override {
        Liberer();
        CreerLignesImpression<Ligne>(table_);
    }
    // La ligne suivante, vide et numérotée ; Ajouter la garde.
    Ligne& Nouvelle() {
        Ligne& l = EnregistrementCourant<Ligne>(table_);
        l = Ligne{};
        l.Numero = ++numero_;
        return l;
    }
    void Ajouter() { StockageAjouterRecord(table_); }
    // Les lignes faites en mémoire, ajoutées dans leur ordre et numérotées à la suite.
    void Verser(const std::vector<Ligne>& lignes) {
        for (const Ligne& l : lignes) {
            Ligne& n = Nouvelle();
            const auto numero = n.Numero;
            n = l;
            n.Numero = numero;
            Ajouter();
        }
    }
    // Le rapport demande la ligne n (à partir de 1) : elle devient la courante ; faux sans elle.
    bool Lire(uint32_t n) { return LireLigneImpression<Ligne>(table_, n); }
    const Ligne& Courante() const { return EnregistrementCourant<Ligne>(table_); }
};

// ---- Le passage des boutons 1 et 2 --------------------------------------------------------------

// Ce qu'une impression dit de son passage ; le reste est le même pour toutes.
struct PassageImpression {
    // Le titre de l'aperçu et de la file d'impression ("Tavelin - " et le titre de l'impression).
    std::string TitreDocument;
    // Les lignes de titre répétées en haut de chaque page.
    uint32_t LignesFixes = 1;
    // Le message quand aucune ligne ne tient sur la page (certaines impressions ont le leur).
    const char* CleEspaceInsuffisant = "EcnImpCourriersEnvoyesEspaceImpressionInsuffisant";
    // Le moins de lignes qu'une page doit tenir ; en dessous, le même message, rien d'imprimé.
    uint32_t LignesParPageMin = 1;
    // Les colonnes tiennent sur la largeur de la page ; faux : le même message, rien d'imprimé. Nul :
    // toujours.
    std::function<bool()> LargeurSuffisante;
    // Le message d'une impression dont le document rempli est vide, à la place de celui du rapport ;
    // nul : celui du rapport.
    const char* CleDocumentVide = nullptr;
    // Remplit le document, sous la fenêtre d'attente, avec le nombre de lignes qui tiennent sur une
    // page (pour commencer un bloc sur une page neuve).
    std::function<void(uint32_t lignesParPage)> Remplir;
    // Remplir sans la fenêtre d'attente (une impression d'un seul élève, appelée en lot).
    bool SansPatience = false;
};

// Ce que le passage a fait, pour la fiche et pour les essais.
struct ResultatPassage {
    uint32_t LignesParPage = 0;  // 0 : la page ne tient aucune ligne, rien n'a été rempli
    uint32_t Lignes = 0;         // les lignes du document
    int32_t Pages = 0;           // 0 : le rapport a refusé (aucune ligne, aucune colonne)
    bool Imprime = false;        // le rapport a imprimé (ou l'aperçu a imprimé)
};

// Les boutons 1 (aperçu) et 2 (impression) : le titre, le document créé, la mise en page ; sans place
// pour une ligne, le message (mode 0) et rien d'autre ; sinon les changements des autres postes
// appliqués, le document rempli sous la fenêtre d'attente, les pages, la confirmation au-delà du
// seuil des préférences, l'aperçu ou l'impression. La fiche se ferme une fois imprimé ; elle reste
// ouverte après un aperçu, un refus ou une réponse Non. Le document et l'imprimante prêtée au
// rapport sont rendus sur tous les chemins.
ResultatPassage LancerPassageImpression(vcl::TForm& fiche, TQRVCLReport& rapport, bool apercu,
                                        TDocumentImpression& document, const PassageImpression& passage);

// ---- Les ressources d'un écran de liste ---------------------------------------------------------

enum class TRessourceImpression : uint8_t { Selection, Extraction, Tout };
// Le bouton radio coché du panneau.
TRessourceImpression RessourceCochee(const TQRVCLImprimante& panneau);

// Ce qu'une impression lit d'un écran de liste pour ses trois boutons radio. L'écran ne change pas :
// "Tout" construit sa propre table, et les curseurs des tables lues reviennent où ils étaient.
struct SourceRessourcesEcran {
    // La table de tri de l'écran (une ligne par ligne montrée) et son index dans l'ordre montré ;
    // nulle quand l'écran n'est pas construit.
    TTableStockage* Table = nullptr;
    uint32_t IndexLignes = 1;
    // L'enregistrement que nomme la ligne courante d'une table de tri de l'écran.
    std::function<uint32_t(TTableStockage* table)> Enregistrement;
    // Les positions (à partir de 1) des lignes sélectionnées de la liste, dans l'ordre de la liste.
    std::function<std::vector<int32_t>()> LignesSelectionnees;
    // Les enregistrements de l'extraction parmi les lignes montrées ; sans règle, toutes.
    std::function<bool(uint32_t enregistrement)> Extrait;
    // Une table de tri neuve sur tous les enregistrements à imprimer, triée comme l'écran trie la
    // sienne, et sa libération.
    std::function<void(TTableStockage*& table)> ConstruireTout;
    std::function<void(TTableStockage*& table)> LibererTout;
    // Le nombre que montre "Tout" sans construire la table.
    std::function<uint32_t()> CompterTout;
};

// Les enregistrements à imprimer, dans l'ordre de l'impression : les lignes sélectionnées dans
// l'ordre de la liste, l'extraction dans l'ordre de l'écran, tout dans l'ordre du tri de l'écran.
std::vector<uint32_t> RessourcesAImprimer(const SourceRessourcesEcran& source, TRessourceImpression ressource);
// Les trois nombres montrés à côté des boutons radio (0 désactive le bouton).
uint32_t NombreRessources(const SourceRessourcesEcran& source, TRessourceImpression ressource);
// Les trois nombres passés au panneau, chacun affiché.
void DefinirNombresRessources(TQRVCLImprimante& panneau, const SourceRessourcesEcran& source);

// ---- Les colonnes fixes -------------------------------------------------------------------------

// Le facteur qui fait remplir la largeur imprimable (page moins marges) aux largeurs relatives d'une
// impression, en dixièmes de millimètre ; 1 quand leur somme est nulle.
double CalculerEchelleLargeurs(const TQRVCLReport& rapport, std::span<const double> largeurs);

} // namespace tvl
