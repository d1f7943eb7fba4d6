#pragma once
// Chaque fiche d'impression relie son panneau de réglages, son rapport et sa propre ouverture et
// fermeture à ses gestionnaires de la même façon : une seule liaison pour toutes.
#include <cstdint>
#include <string>
#include <type_traits>

#include <utility>

#include "controls/VclDialogue.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

template <class Fiche> struct GestionnairesImpression {
    void (Fiche::*InitialiserLesParametres)();
    void (Fiche::*ClickButton)(uint32_t bouton);
    void (Fiche::*DefinirColonne)(TQRVCLBande*& bande);
    bool (Fiche::*Lire)(uint32_t ligne);
    void (Fiche::*Montrer)();
    void (Fiche::*Fermer)();
};

template <class Fiche>
void RelierFicheImpression(Fiche* f, TQRVCLImprimante* panneau, TQRVCLReport& rapport,
                           const GestionnairesImpression<Fiche>& g) {
    panneau->OnInitialiserLesParametres = [f, h = g.InitialiserLesParametres](QObject*) { (f->*h)(); };
    panneau->OnClickButton = [f, h = g.ClickButton](QObject*, uint32_t b) { (f->*h)(b); };
    rapport.OnDefinirColonne = [f, h = g.DefinirColonne](TQRVCLReport&, TQRVCLBande*& b) { (f->*h)(b); };
    rapport.OnLire = [f, h = g.Lire](TQRVCLBande&, uint32_t n) { return (f->*h)(n); };
    f->OnShow = [f, h = g.Montrer](vcl::TObject*) { (f->*h)(); };
    f->OnClose = [f, h = g.Fermer](vcl::TObject*, vcl::TCloseAction&) { (f->*h)(); };
}

// La liaison d'une fiche dont le panneau, le rapport et les gestionnaires portent les noms habituels.
template <class Fiche> void RelierFicheImpression(Fiche* f) {
    RelierFicheImpression<Fiche>(f, f->QRVCLImprimante1, f->QRVCLReport1,
                                 {&Fiche::QRVCLImprimante1InitialiserLesParametres, &Fiche::QRVCLImprimante1ClickButton,
                                  &Fiche::QRVCLReport1DefinirColonne, &Fiche::QRVCLReport1Lire, &Fiche::FormShow,
                                  &Fiche::FormClose});
}

// Ce que chaque fiche règle à sa façon sur son panneau ; le reste est commun à toutes.
struct ReglagesPanneauImpression {
    const char* Nom = "QRVCLImprimante1";
    bool Ressources = false;          // le choix sélection / extraction / tout
    bool SansOptionsDeListe = false;
    int32_t TailleMin = 0, TailleMax = 0; // 0 : les bornes du panneau
    bool BoutonMail = false;
    bool NumeroPage = true;
};

// Le panneau d'une fiche, branché sur son rapport : page en portrait et en couleur, mise en page,
// marges et police réglables.
TQRVCLImprimante* CreerPanneauImpression(QWidget* fiche, TQRVCLReport& rapport, const ReglagesPanneauImpression& r);

// À l'ouverture : la fiche et son panneau à la même taille, le panneau construit. Un titre vide
// laisse celui de la fiche.
void OuvrirPanneauImpression(vcl::TForm& fiche, TQRVCLImprimante& panneau, int largeur, int hauteur,
                             const std::string& titre);
// Les réglages enregistrés sous `options` rendus au panneau, et le nom imprimé de l'établissement ;
// après OuvrirPanneauImpression, dont la construction remet les défauts du panneau.
void ChargerPanneauImpression(TQRVCLImprimante& panneau, const char* options);
// À la fermeture : les réglages du panneau enregistrés sous `options`.
void SauverPanneauImpression(TQRVCLImprimante& panneau, const char* options);

// Avant chaque impression : l'en-tête de page (montré ou non) avec son titre, ni pied de page ni
// trait de séparation.
void EnteteSansPiedImpression(TQRVCLImprimante& panneau, bool entete, const std::string& titre);

// Les boutons du panneau : 3 ferme la fiche, 1 (aperçu), 2 (imprimante) et 6 (PDF, le rapport
// écrivant le fichier à la place du papier) impriment.
template <class Fiche> void RepondreBoutonImpression(Fiche& f, uint32_t bouton) {
    if (bouton == 3) {
        f.Close();
        return;
    }
    if (bouton == 1 || bouton == 2 || bouton == kBoutonPdf) f.Imprimer(bouton == 1);
}

// Pourquoi la commande d'impression n'ouvre pas de fiche, sous le titre de tous les refus
// d'impression ; la commande a répondu.
inline bool RefuserImpression(const std::string& texte) {
    AfficherMessage(true, texte, TraduireCle("TvlRepImpressionImpressionImpossible"), gmInformation, mbOK);
    return true;
}

// La fiche, construite avec les arguments donnés, ouverte en modal par la commande d'impression ;
// celle qui dit dès sa construction qu'elle n'a rien à imprimer (`Erreur`) le dit au lieu de s'ouvrir.
template <class Fiche, class... Arguments> bool OuvrirFicheImpression(Arguments&&... arguments) {
    Fiche fiche(std::forward<Arguments>(arguments)...);
    if constexpr (requires { fiche.Erreur.empty(); }) {
        if (!fiche.Erreur.empty()) return RefuserImpression(fiche.Erreur);
    }
    fiche.ShowModal();
    return true;
}

// Un bloc de `lignes` lignes (les lignes d'un élève, d'une famille) qui suit `faits` lignes, parPage
// par page, commence une page neuve quand il ne tient pas dans ce qui reste ; jamais en haut d'une
// page (un bloc plus long qu'une page déborde), jamais sans taille de page.
inline bool PageNeuveAvantBloc(uint32_t faits, uint32_t lignes, uint32_t parPage) {
    return parPage != 0 && faits % parPage != 0 && faits % parPage + lignes > parPage;
}

// Le document de lignes d'un passage : un enregistrement par ligne, sa clé 1 sur le `Numero` de la ligne.
template <class Ligne> void CreerLignesImpression(TTableStockage*& lignes) {
    StockageCreerTable(lignes, 0, sizeof(Ligne), 1);
    Ligne& b = EnregistrementCourant<Ligne>(lignes);
    static_assert(sizeof(b.Numero) == 4);
    StockageDefinirIndex(lignes, 1, 1, true);
    StockageDefinirPartieCle(lignes, 1, 1, &b.Numero, 4,
                             std::is_signed_v<decltype(b.Numero)> ? ComparerEntier : ComparerCardinal);
}

// Le rapport demande la ligne `ligne` : l'enregistrement de ce numéro (clé 1 du document de lignes)
// devient le courant ; faux quand il n'y en a pas, ou pas de document.
template <class Ligne> bool LireLigneImpression(TTableStockage* lignes, uint32_t ligne) {
    if (!lignes) return false;
    Ligne& l = EnregistrementCourant<Ligne>(lignes);
    l.Numero = static_cast<decltype(l.Numero)>(ligne);
    StockageChercherCle(lignes, 1);
    return StockageStatut == 1;
}

// Le document de lignes d'un passage et l'imprimante prêtée au rapport, rendus sur tous les chemins.
struct TFinPassageImpression {
    TTableStockage*& Lignes;
    TQRVCLReport& Rapport;
    ~TFinPassageImpression() {
        if (Lignes) StockageLibererTable(Lignes);
        Lignes = nullptr;
        Rapport.SetPrinter(nullptr);
    }
};

} // namespace tvl
