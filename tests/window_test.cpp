// The window as it opens on the new road, its layout, and its grids scrolled by the user.

#include "test_support.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace brevalt;
using namespace brevalt::testing;

class WindowTest : public QObject {
    Q_OBJECT

  private slots:
    void firstShow() {
        ShownWindow w;
        TForm1& f = *w.form;
        QVERIFY(f.Ready);
        QCOMPARE(f.PageControl1->currentWidget(), f.TabSheet3);
        QCOMPARE(f.NameEdit->text(), QString("  MY ROAD  "));
        QCOMPARE(f.AuthorEdit->text(), QString("       ME        "));
        QCOMPARE(f.TimeEdit0->text(), QString("2"));
        QCOMPARE(f.TimeEdit1->text(), QString("0"));
        QCOMPARE(f.TimeEdit2->text(), QString("0"));
        QCOMPARE(f.View, ViewState{});
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
