// The fitting of the form's controls to a font larger than the form's.
#include <QTest>

#include "ui/fenster/einpassung.h"

using graphen::TBedarf;
using graphen::TEntwurf;

namespace {

/// The form's places (headings, lists, grid) as the design gives them.
const TEntwurf Form{QRect(24, 16, 80, 13), QRect(136, 16, 80, 13), QRect(24, 32, 81, 185), QRect(136, 32, 81, 185),
                    QRect(240, 16, 235, 235)};

}  // namespace

Q_DECLARE_METATYPE(TBedarf)
Q_DECLARE_METATYPE(TEntwurf)

class Einpassung : public QObject {
  Q_OBJECT

 private slots:
  void Faelle_data() {
    QTest::addColumn<TBedarf>("Bedarf");
    QTest::addColumn<TEntwurf>("Erwartet");
    QTest::newRow("passt") << TBedarf{QSize(80, 13), QSize(80, 13), 150, QSize(232, 232)} << Form;
    // A taller heading pushes both lists down; a list taller than the form
    // grows downward only.
    QTest::newRow("hoehereUeberschrift")
        << TBedarf{QSize(80, 20), QSize(80, 13), 200, QSize(232, 232)}
        << TEntwurf{QRect(24, 16, 80, 20), QRect(136, 16, 80, 13), QRect(24, 37, 81, 200), QRect(136, 37, 81, 200),
                    Form.Gitter};
    // A wider heading moves the edge column, and with it the grid.
    QTest::newRow("breitereUeberschrift")
        << TBedarf{QSize(130, 13), QSize(120, 13), 150, QSize(232, 232)}
        << TEntwurf{QRect(24, 16, 130, 13), QRect(155, 16, 120, 13), QRect(24, 32, 81, 185), QRect(155, 32, 81, 185),
                    QRect(276, 16, 235, 235)};
    QTest::newRow("groesseresGitter") << TBedarf{QSize(80, 13), QSize(80, 13), 150, QSize(300, 280)}
                                      << TEntwurf{Form.Label1, Form.Label2, Form.Knoten, Form.Kanten,
                                                  QRect(240, 16, 300, 280)};
  }
  void Faelle() {
    QFETCH(TBedarf, Bedarf);
    QFETCH(TEntwurf, Erwartet);
    const TEntwurf Ist = graphen::Einpassen(Form, Bedarf);
    QCOMPARE(Ist.Label1, Erwartet.Label1);
    QCOMPARE(Ist.Label2, Erwartet.Label2);
    QCOMPARE(Ist.Knoten, Erwartet.Knoten);
    QCOMPARE(Ist.Kanten, Erwartet.Kanten);
    QCOMPARE(Ist.Gitter, Erwartet.Gitter);
  }
};

QTEST_APPLESS_MAIN(Einpassung)
#include "einpassung_test.moc"
