#include "people/ConteneurPages.h"

#include <QLayout>
#include <QVBoxLayout>

#include "controls/VclSaisie.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"

namespace tvl {

bool TerminerSaisieEnCoursPourClic() { return TerminerSaisieEnCours(false); }

void PoserDansHote(QWidget* panneau, QWidget* hote) {
    if (!panneau) return;
    panneau->setParent(hote);
    if (!hote) return;
    if (!hote->layout()) {
        auto* l = new QVBoxLayout(hote);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
    }
    hote->layout()->addWidget(panneau);
}

TOngletsVeto* ConstruireOngletsAPanneaux(QWidget* fiche, const char* nom, int nombre, const char* const* pages,
                                         const char* const* nomsHotes, const char* const* libelles, TVyxPanel** hotes,
                                         std::function<void()> changement) {
    auto* l = new QVBoxLayout(fiche);
    l->setContentsMargins(0, 0, 0, 0);
    TOngletsVeto* onglets = vcl::Child<TOngletsVeto>(fiche, nom);
    l->addWidget(onglets);
    for (int i = 0; i < nombre; ++i) {
        QWidget* page = new QWidget;
        page->setObjectName(pages[i]);
        auto* lp = new QVBoxLayout(page);
        lp->setContentsMargins(0, 0, 0, 0);
        TVyxPanel* hote = vcl::Child<TVyxPanel>(page, nomsHotes[i]);
        hote->SetBevelOuter(TBevelCut::bvNone);
        lp->addWidget(hote);
        hotes[i] = hote;
        onglets->addTab(page, libelles ? QString::fromLatin1(TraduireCle(libelles[i]).c_str()) : QString());
    }
    onglets->Barre()->SurChangement = [](int) { return !TerminerSaisieEnCoursPourClic(); };
    QObject::connect(onglets, &QTabWidget::currentChanged, fiche, [changement = std::move(changement)](int) { changement(); });
    onglets->hide();
    return onglets;
}

} // namespace tvl
