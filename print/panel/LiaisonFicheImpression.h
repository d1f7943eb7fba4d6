#pragma once
// Chaque fiche d'impression relie son panneau de réglages, son rapport et sa propre ouverture et
// fermeture à ses gestionnaires de la même façon : une seule liaison pour toutes.
#include <cstdint>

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
