#pragma once
// Les sous-pages des périodes de notation de l'onglet de l'année scolaire : périodes officielles
// (trimestres, semestres, période continue) et périodes personnalisées.
#include <QWidget>

namespace tvl {

class TPagePeriodesNotation : public QWidget {
public:
    explicit TPagePeriodesNotation(QWidget* parent = nullptr);
    // Relit les bornes depuis la base.
    void Actualiser();
};

class TPageHorsPeriodes : public QWidget {
public:
    explicit TPageHorsPeriodes(QWidget* parent = nullptr);
    // Relit la liste des périodes personnalisées.
    void Actualiser();
};

} // namespace tvl
