#pragma once
// L'équipe pédagogique d'une classe : ses professeurs principaux en tête, puis chaque professeur
// avec les matières qu'il y enseigne (services de la classe et de ses groupes). Rafraîchie et
// disposée avec l'écran des données de la classe.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

class QLabel;
class QTableWidget;

namespace tvl {

struct MembreEquipe {
    uint32_t Professeur = 0;
    bool Principal = false;
    // Les matières, dans l'ordre où les services de la classe les donnent, chacune une fois.
    std::vector<std::string> Matieres;
};

// L'équipe de la classe (numéro d'enregistrement) : les principaux d'abord, puis par nom.
std::vector<MembreEquipe> EquipeDeLaClasse(uint32_t classe);

class TFicheAffichageEquipe : public QWidget {
public:
    explicit TFicheAffichageEquipe(QWidget* parent = nullptr);
    QLabel* Titre;
    QTableWidget* Liste;
    // La classe montrée : la première de la sélection.
    void Rafraichir(uint32_t classe);
    uint32_t Classe() const { return classe_; }

private:
    uint32_t classe_ = 0;
};

} // namespace tvl
