#pragma once
// Le dialogue qui change l'appartenance datée de l'élève courant à un groupe : ajout, retrait,
// dates d'entrée et de sortie, bornées par les notes des services du groupe et par la classe.
#include <cstdint>

#include "people/pupils/EcnChangementClasse.h"

namespace tvl {

class TFicheChangementGroupe : public TFicheChangement {
public:
    explicit TFicheChangementGroupe(QWidget* parent = nullptr);
    ~TFicheChangementGroupe() override;

    uint32_t Eleve = 0, Groupe = 0, Classe = 0;
    bool Ajout = false;
    double EntreeClasse = 0, SortieClasse = 0;
    double DateDernierDevoir = 0, DateProchainDevoir = 0, DernierDevoirGroupe = 0;

    static bool AjouterEleveAuGroupe(uint32_t groupe);
    static bool EnleverEleveDuGroupe(uint32_t groupe);
    static bool ChangerEleveDeGroupe(uint32_t groupe, bool ajout);
    static bool ModifierDateEntree(uint32_t groupe, double entree, double sortie);
    static bool ModifierDateSortie(uint32_t groupe, double sortie, double entree);

    void MettreAJourLibelles() override;
    void Disposer();

protected:
    void AnnulerSortie() override;
};

extern TFicheChangementGroupe* FicheChangementGroupe;

void FinaliserChangementsGroupe();

} // namespace tvl
