#pragma once
// Les fiches d'identité des personnels (Ctrl+P sur l'écran des personnels quand il montre la fiche
// d'un membre) : une page par membre du bouton radio choisi, son nom en grand titre, le cadre de son
// identité (civilité et noms, adresse, code postal et ville, téléphones avec la case SMS, courriel et
// fonction, destinataire des courriels et droit de sanction). Les membres sont ceux de la liste des
// personnels, comme leur liste les imprime : "Tout" trie ses propres lignes, l'écran n'en change pas.
#include <cstdint>
#include <string>
#include <vector>

#include "people/LignesAgents.h"
#include "printouts/lists/LignesEcranImpression.h"
#include "printouts/sheets/FicheIdentiteDeuxCellules.h"

namespace tvl {

// Ce qui distingue les fiches des personnels et des inspecteurs : leurs noms, leurs membres, leurs lignes.
struct FormeFicheAgents {
    const char* Nom;
    const char* CleTitreDocument;
    const char* Options;
    const char* CleTitreFenetre;
    SourceLignesEcran<LigneListeAgents> (*Source)(const DemandeImpLignes<LigneListeAgents>&);
    void (*AjouterFiche)(TLignesFicheIdentite&);
};

// Les fiches d'une liste de membres du personnel : le panneau, ses options et les membres du bouton
// radio coché, comme leur liste les imprime.
class TFicheImpFicheAgents : public TFicheImpFicheIdentite {
public:
    ~TFicheImpFicheAgents() override = default;
    const DemandeImpLignes<LigneListeAgents> Demande;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();

protected:
    TFicheImpFicheAgents(QWidget* owner, const FormeFicheAgents& forme, DemandeImpLignes<LigneListeAgents> demande);
    void RemplirFiches(TLignesFicheIdentite& fiches, uint32_t parPage) override;

private:
    FormeFicheAgents forme_;
};

class TFicheImpFichePersonnel : public TFicheImpFicheAgents {
public:
    explicit TFicheImpFichePersonnel(QWidget* owner = nullptr);
    explicit TFicheImpFichePersonnel(DemandeImpLignes<LigneListeAgents> demande, QWidget* owner = nullptr);
    ~TFicheImpFichePersonnel() override;
};

// Le début des fiches des personnels et des inspecteurs, pour le membre courant : son nom en titre et
// son cadre d'identité jusqu'aux téléphones (la case SMS après le portable quand `caseSMS`).
void AjouterIdentiteAgent(TLignesFicheIdentite& fiche, const char* cleSection, bool caseSMS);

// Les lignes de la fiche du membre du personnel courant, ajoutées à `fiche`.
void AjouterFichePersonnel(TLignesFicheIdentite& fiche);

// Sous la clé "impFichePersonnel" de l'aiguillage : la fiche ouverte (requeteSeule : rien de créé).
bool LancerImpFichePersonnel(bool requeteSeule);
void InitialiserImpFichePersonnel();
void FinaliserImpFichePersonnel();

} // namespace tvl
