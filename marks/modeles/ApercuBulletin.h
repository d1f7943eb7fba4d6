#pragma once
// The miniature of a report card beside the template list: header, body and footer blocks sized and
// shown from the template's fields, the part an option group governs lit while the mouse is over it.
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>

#include "tables/notes/TvlBulletin.h"

namespace tvl {

enum BlocApercu : int {
    kBlocEtablissement, kBlocEleve, kBlocClasse, kBlocAdresse,
    kBlocServices, kBlocMoyennes, kBlocAppreciations, kBlocMoyenneGenerale,
    kBlocOrientations, kBlocASSR, kBlocB2I, kBlocAFPS, kBlocConseil, kBlocVieScolaire, kBlocCommentaires, kBlocSignataire,
    kNombreBlocsApercu
};

struct DispositionApercu {
    int UnitesEntete = 0, UnitesCorps = 0, UnitesPied = 0;
    QRect Entete, Corps, Pied;
    std::array<QRect, kNombreBlocsApercu> Blocs{};
    std::array<bool, kNombreBlocsApercu> Visibles{};
    int ColonnesAppreciation = 0; // appraisal columns shown
};

// The school-life zone is printed: absences or lateness there, or its appraisal zone.
bool VieScolaireImprimee(const Bulletin& r);
bool OrientationsImprimees(const Bulletin& r);
// The layout of the miniature for a preview of that size (20 height units; header 3 or 4, footer
// by orientation, the body the rest).
DispositionApercu DisposerApercu(const Bulletin& r, QSize taille);

// What the establishment block shows: the header text when the template has its own text or the
// base's header shows its text; the logo only with the base's header showing its logo.
struct ContenuEtablissement {
    bool Texte = false;
    bool Logo = false;
};
ContenuEtablissement ContenuBlocEtablissement(bool enTeteParametres, bool afficherTexte, bool afficherLogo);

// The part of the card (0 header, 1 body, 2 footer) a block belongs to.
int PartieDuBloc(int bloc);

class TApercuBulletin : public QWidget {
public:
    explicit TApercuBulletin(QWidget* parent = nullptr);
    // Lays the miniature out from the template (a copy is kept for painting).
    void RafraichirApercu(const Bulletin& r);
    // The part of the active tab painted white, the lit block yellow (-1 none).
    void Colorer(int onglet, int bloc);
    void DefinirTexteEntete(const QString& t) { texteEntete_ = t; update(); }
    // The establishment block: its text, whether it shows, and the logo (null: none).
    void DefinirEtablissement(const QString& texte, bool montrerTexte, const QImage& logo, int cote);
    bool TexteEtablissementVisible() const { return montrerTexte_; }
    bool LogoVisible() const { return !logo_.isNull(); }
    // The main window is taller than 600 pixels: the longer captions.
    void DefinirGrandeFenetre(bool grande) { grande_ = grande; }
    const DispositionApercu& Disposition() const { return d_; }
    int Onglet() const { return onglet_; }
    int BlocEclaire() const { return bloc_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    Bulletin r_{};
    bool charge_ = false;
    DispositionApercu d_;
    int onglet_ = 0, bloc_ = -1;
    QString texteEntete_;
    bool montrerTexte_ = true;
    QImage logo_;
    int cote_ = 35;
    bool grande_ = true;
};

} // namespace tvl
