<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>About</name>
    <message>
        <source>About Kestova Payroll</source>
        <translation>Acerca de Kestova Payroll</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kestova Payroll for Linux&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kestova Payroll para Linux&lt;/b&gt;</translation>
    </message>
    <message>
        <source>The payroll of one household employee for one year: each payment with its federal withholding, social security and Medicare, the net pay, and the year-to-date totals.</source>
        <translation>La nómina de un empleado doméstico durante un año: cada pago con su retención del impuesto federal, el Seguro Social y el Medicare, el pago neto y los totales acumulados del año.</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Kestova Payroll developers. Free software under the MIT License: you may use, copy, change and pass it on, with no warranty of any kind.</source>
        <translation>Copyright © 2026 Los desarrolladores de Kestova Payroll. Software libre bajo la licencia MIT: puede usarlo, copiarlo, modificarlo y distribuirlo, sin garantía de ningún tipo.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ChangedFile</name>
    <message>
        <source>File Changed</source>
        <translation>Archivo cambiado</translation>
    </message>
    <message>
        <source>Save As... keeps both: this window&apos;s work goes to a new file. Overwrite replaces what the other program saved.</source>
        <translation>Guardar como... conserva ambos: el trabajo de esta ventana va a un archivo nuevo. Sobrescribir reemplaza lo que guardó el otro programa.</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Sobrescribir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
</context>
<context>
    <name>DeletePayment</name>
    <message>
        <source>Delete Payment</source>
        <translation>Eliminar pago</translation>
    </message>
    <message>
        <source>The year-to-date totals leave it out from then on.</source>
        <translation>Desde entonces los totales acumulados del año no lo incluyen.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
</context>
<context>
    <name>EmployeeInfo</name>
    <message>
        <source>Employee</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Employee setup</source>
        <translation>Datos del empleado</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Employee name</source>
        <translation>Nombre del empleado</translation>
    </message>
    <message>
        <source>Payroll year:</source>
        <translation>Año de la nómina:</translation>
    </message>
    <message>
        <source>Payroll year</source>
        <translation>Año de la nómina</translation>
    </message>
    <message>
        <source>Federal withholding (%):</source>
        <translation>Retención federal (%):</translation>
    </message>
    <message>
        <source>Federal withholding rate, percent</source>
        <translation>Tasa de retención federal, porcentaje</translation>
    </message>
    <message>
        <source>Social security, employer (%):</source>
        <translation>Seguro Social, empleador (%):</translation>
    </message>
    <message>
        <source>Social security rate, employer share, percent</source>
        <translation>Tasa del Seguro Social, parte del empleador, porcentaje</translation>
    </message>
    <message>
        <source>Social security, employee (%):</source>
        <translation>Seguro Social, empleado (%):</translation>
    </message>
    <message>
        <source>Social security rate, employee share, percent</source>
        <translation>Tasa del Seguro Social, parte del empleado, porcentaje</translation>
    </message>
    <message>
        <source>Social security wage base:</source>
        <translation>Base salarial del Seguro Social:</translation>
    </message>
    <message>
        <source>Social security wage base limit</source>
        <translation>Límite de la base salarial del Seguro Social</translation>
    </message>
    <message>
        <source>Medicare, employer (%):</source>
        <translation>Medicare, empleador (%):</translation>
    </message>
    <message>
        <source>Medicare rate, employer share, percent</source>
        <translation>Tasa del Medicare, parte del empleador, porcentaje</translation>
    </message>
    <message>
        <source>Medicare, employee (%):</source>
        <translation>Medicare, empleado (%):</translation>
    </message>
    <message>
        <source>Medicare rate, employee share, percent</source>
        <translation>Tasa del Medicare, parte del empleado, porcentaje</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Acumulado del año</translation>
    </message>
    <message>
        <source>Total gross pay:</source>
        <translation>Salario bruto total:</translation>
    </message>
    <message>
        <source>Year to date gross pay</source>
        <translation>Salario bruto acumulado del año</translation>
    </message>
    <message>
        <source>Federal tax withheld:</source>
        <translation>Impuesto federal retenido:</translation>
    </message>
    <message>
        <source>Year to date federal tax withheld</source>
        <translation>Impuesto federal retenido acumulado del año</translation>
    </message>
    <message>
        <source>Social security (both shares):</source>
        <translation>Seguro Social (ambas partes):</translation>
    </message>
    <message>
        <source>Year to date social security, both shares</source>
        <translation>Seguro Social acumulado del año, ambas partes</translation>
    </message>
    <message>
        <source>Wage base remaining:</source>
        <translation>Base salarial restante:</translation>
    </message>
    <message>
        <source>Social security wage base remaining</source>
        <translation>Base salarial del Seguro Social restante</translation>
    </message>
    <message>
        <source>Medicare (both shares):</source>
        <translation>Medicare (ambas partes):</translation>
    </message>
    <message>
        <source>Year to date Medicare, both shares</source>
        <translation>Medicare acumulado del año, ambas partes</translation>
    </message>
    <message>
        <source>Net pay to employee:</source>
        <translation>Pago neto al empleado:</translation>
    </message>
    <message>
        <source>Year to date net pay to employee</source>
        <translation>Pago neto al empleado acumulado del año</translation>
    </message>
</context>
<context>
    <name>EmployerDetails</name>
    <message>
        <source>Employer Details</source>
        <translation>Datos del empleador</translation>
    </message>
    <message>
        <source>Printed on every pay stub. Kept for you on this computer, not in the employee file.</source>
        <translation>Se imprimen en cada talón de pago. Se guardan para usted en este equipo, no en el archivo del empleado.</translation>
    </message>
    <message>
        <source>Employer &amp;name:</source>
        <translation>&amp;Nombre del empleador:</translation>
    </message>
    <message>
        <source>Employer name</source>
        <translation>Nombre del empleador</translation>
    </message>
    <message>
        <source>as it should head each pay stub</source>
        <translation>como debe encabezar cada talón de pago</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>Employer address, first line</source>
        <translation>Dirección del empleador, primera línea</translation>
    </message>
    <message>
        <source>street and number</source>
        <translation>calle y número</translation>
    </message>
    <message>
        <source>Employer address, second line</source>
        <translation>Dirección del empleador, segunda línea</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>opcional</translation>
    </message>
    <message>
        <source>Employer address, third line</source>
        <translation>Dirección del empleador, tercera línea</translation>
    </message>
    <message>
        <source>city, state and ZIP code</source>
        <translation>ciudad, estado y código postal (ZIP)</translation>
    </message>
    <message>
        <source>&amp;Phone:</source>
        <translation>&amp;Teléfono:</translation>
    </message>
    <message>
        <source>Employer phone number</source>
        <translation>Número de teléfono del empleador</translation>
    </message>
    <message>
        <source>optional, e.g. (555) 010-2030</source>
        <translation>opcional, p. ej. (555) 010-2030</translation>
    </message>
    <message>
        <source>Employee&apos;s SSN, last &amp;four digits:</source>
        <translation>SSN del empleado, últimos &amp;cuatro dígitos:</translation>
    </message>
    <message>
        <source>Last four digits of the employee&apos;s social security number, optional</source>
        <translation>Últimos cuatro dígitos del número de Seguro Social del empleado, opcional</translation>
    </message>
    <message>
        <source>optional, e.g. 1234</source>
        <translation>opcional, p. ej. 1234</translation>
    </message>
    <message>
        <source>Never type the whole social security number: only its last four digits are printed.</source>
        <translation>Nunca escriba el número de Seguro Social completo: solo se imprimen sus últimos cuatro dígitos.</translation>
    </message>
    <message>
        <source>Household wages of $1,000 or more were paid in a calendar &amp;quarter last year:</source>
        <translation>El año pasado se &amp;pagaron salarios domésticos de $1,000 o más en un trimestre natural:</translation>
    </message>
    <message>
        <source>Household wages of $1,000 or more were paid in a calendar quarter last year</source>
        <translation>El año pasado se pagaron salarios domésticos de $1,000 o más en un trimestre natural</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>No se sabe</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>FUTA tax is owed when a calendar quarter of this year or the last had $1,000 or more of cash wages.</source>
        <translation>Se adeuda el impuesto FUTA cuando un trimestre natural de este año o del anterior tuvo $1,000 o más de salarios en efectivo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>GrossFromNet</name>
    <message>
        <source>Gross from Net</source>
        <translation>Bruto a partir del neto</translation>
    </message>
    <message>
        <source>Type the take-home pay agreed on. The gross pay is set to the smallest amount whose net pay, after the withholding of this payment, is at least that much, and the payment is calculated.</source>
        <translation>Escriba el pago neto acordado. El salario bruto será la menor cantidad cuyo pago neto, después de las retenciones de este pago, llegue al menos a esa cantidad, y se calculará el pago.</translation>
    </message>
    <message>
        <source>&amp;Take-home pay:</source>
        <translation>&amp;Pago neto:</translation>
    </message>
    <message>
        <source>Take-home pay wanted</source>
        <translation>Pago neto deseado</translation>
    </message>
    <message>
        <source>e.g. 1,000.00</source>
        <translation>p. ej. 1,000.00</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Kestova Payroll Help</source>
        <translation>Ayuda de Kestova Payroll</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Kestova Payroll</source>
        <translation>Kestova Payroll</translation>
    </message>
    <message>
        <source>To begin, choose File › New Employee… (Ctrl+N) to set up an employee, or File › Open… (Ctrl+O) to open a saved one.</source>
        <translation>Para empezar, elija Archivo › Nuevo empleado… (Ctrl+N) para registrar un empleado, o Archivo › Abrir… (Ctrl+O) para abrir uno guardado.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Employee</source>
        <translation>&amp;Empleado</translation>
    </message>
    <message>
        <source>Pa&amp;yroll</source>
        <translation>&amp;Nómina</translation>
    </message>
    <message>
        <source>No payments yet</source>
        <translation>Todavía no hay pagos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;New Employee…</source>
        <translation>&amp;Nuevo empleado…</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar c&amp;omo…</translation>
    </message>
    <message>
        <source>Employer &amp;Details…</source>
        <translation>&amp;Datos del empleador…</translation>
    </message>
    <message>
        <source>Export All Pay S&amp;tubs…</source>
        <translation>Exportar todos los &amp;talones de pago…</translation>
    </message>
    <message>
        <source>Export Payments as &amp;CSV…</source>
        <translation>Exportar los pagos como &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit Employee…</source>
        <translation>&amp;Editar empleado…</translation>
    </message>
    <message>
        <source>New &amp;Payment…</source>
        <translation>Nuevo &amp;pago…</translation>
    </message>
    <message>
        <source>&amp;Year-End Summary…</source>
        <translation>&amp;Resumen de fin de año…</translation>
    </message>
    <message>
        <source>Kestova Payroll &amp;Help</source>
        <translation>&amp;Ayuda de Kestova Payroll</translation>
    </message>
    <message>
        <source>Kestova Payroll on the &amp;Web</source>
        <translation>Kestova Payroll en la &amp;Web</translation>
    </message>
    <message>
        <source>&amp;About Kestova Payroll</source>
        <translation>A&amp;cerca de Kestova Payroll</translation>
    </message>
</context>
<context>
    <name>NewEmployee</name>
    <message>
        <source>Employee Setup</source>
        <translation>Datos del empleado</translation>
    </message>
    <message>
        <source>Rates are percentages: type 6.2 for 6.2 %.</source>
        <translation>Las tasas son porcentajes: escriba 6.2 para 6.2 %.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Employee name</source>
        <translation>Nombre del empleado</translation>
    </message>
    <message>
        <source>Payroll &amp;year:</source>
        <translation>&amp;Año de la nómina:</translation>
    </message>
    <message>
        <source>Payroll year</source>
        <translation>Año de la nómina</translation>
    </message>
    <message>
        <source>e.g. 2027</source>
        <translation>p. ej. 2027</translation>
    </message>
    <message>
        <source>&amp;Federal withholding (%):</source>
        <translation>Retención &amp;federal (%):</translation>
    </message>
    <message>
        <source>Federal withholding rate, percent</source>
        <translation>Tasa de retención federal, porcentaje</translation>
    </message>
    <message>
        <source>percent, e.g. 12</source>
        <translation>porcentaje, p. ej. 12</translation>
    </message>
    <message>
        <source>Social security, e&amp;mployer (%):</source>
        <translation>Seguro Social, e&amp;mpleador (%):</translation>
    </message>
    <message>
        <source>Social security rate, employer share, percent</source>
        <translation>Tasa del Seguro Social, parte del empleador, porcentaje</translation>
    </message>
    <message>
        <source>Social security, empl&amp;oyee (%):</source>
        <translation>Seguro Social, empl&amp;eado (%):</translation>
    </message>
    <message>
        <source>Social security rate, employee share, percent</source>
        <translation>Tasa del Seguro Social, parte del empleado, porcentaje</translation>
    </message>
    <message>
        <source>Social security &amp;wage base:</source>
        <translation>&amp;Base salarial del Seguro Social:</translation>
    </message>
    <message>
        <source>Social security wage base limit</source>
        <translation>Límite de la base salarial del Seguro Social</translation>
    </message>
    <message>
        <source>yearly limit, e.g. 176100</source>
        <translation>límite anual, p. ej. 176100</translation>
    </message>
    <message>
        <source>Medicare, employe&amp;r (%):</source>
        <translation>Medicare, emplead&amp;or (%):</translation>
    </message>
    <message>
        <source>Medicare rate, employer share, percent</source>
        <translation>Tasa del Medicare, parte del empleador, porcentaje</translation>
    </message>
    <message>
        <source>Medicare, emp&amp;loyee (%):</source>
        <translation>Medicare, emp&amp;leado (%):</translation>
    </message>
    <message>
        <source>Medicare rate, employee share, percent</source>
        <translation>Tasa del Medicare, parte del empleado, porcentaje</translation>
    </message>
    <message>
        <source>Use the Year&apos;s Official Rates</source>
        <translation>Usar las tasas oficiales del año</translation>
    </message>
    <message>
        <source>Fills in the social security and Medicare rates and the wage base of the payroll year typed above</source>
        <translation>Rellena las tasas del Seguro Social y del Medicare y la base salarial del año de la nómina escrito arriba</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PayStub</name>
    <message>
        <source>Pay Stub</source>
        <translation>Talón de pago</translation>
    </message>
    <message>
        <source>One Letter page with the pay, what was withheld, the year to date and the employer&apos;s taxes. The employer&apos;s details come from the Employer Details… item of the File menu.</source>
        <translation>Una página tamaño carta con el pago, lo retenido, lo acumulado del año y los impuestos del empleador. Los datos del empleador vienen de la opción Datos del empleador… del menú Archivo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Save as P&amp;DF…</source>
        <translation>Guardar como P&amp;DF…</translation>
    </message>
</context>
<context>
    <name>PaymentRegister</name>
    <message>
        <source>Payments</source>
        <translation>Pagos</translation>
    </message>
    <message>
        <source>Payments, with the taxes withheld from the employee</source>
        <translation>Pagos, con los impuestos retenidos al empleado</translation>
    </message>
</context>
<context>
    <name>PayrollPayment</name>
    <message>
        <source>Payroll Payment</source>
        <translation>Pago de nómina</translation>
    </message>
    <message>
        <source>Payroll year:</source>
        <translation>Año de la nómina:</translation>
    </message>
    <message>
        <source>Payroll year</source>
        <translation>Año de la nómina</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>&amp;Month (1-12):</source>
        <translation>&amp;Mes (1-12):</translation>
    </message>
    <message>
        <source>Month of payment, 1 to 12</source>
        <translation>Mes del pago, de 1 a 12</translation>
    </message>
    <message>
        <source>&amp;Day:</source>
        <translation>&amp;Día:</translation>
    </message>
    <message>
        <source>Day of payment</source>
        <translation>Día del pago</translation>
    </message>
    <message>
        <source>&amp;Gross pay:</source>
        <translation>Salario &amp;bruto:</translation>
    </message>
    <message>
        <source>Gross pay</source>
        <translation>Salario bruto</translation>
    </message>
    <message>
        <source>Gross from &amp;Net…</source>
        <translation>Bruto a partir del &amp;neto…</translation>
    </message>
    <message>
        <source>Works out the gross pay that gives a take-home pay you type</source>
        <translation>Calcula el salario bruto que da el pago neto que usted escriba</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calcular</translation>
    </message>
    <message>
        <source>Withheld from the employee</source>
        <translation>Retenido al empleado</translation>
    </message>
    <message>
        <source>Federal withholding:</source>
        <translation>Retención federal:</translation>
    </message>
    <message>
        <source>Federal tax withheld</source>
        <translation>Impuesto federal retenido</translation>
    </message>
    <message>
        <source>Social security, employee:</source>
        <translation>Seguro Social, empleado:</translation>
    </message>
    <message>
        <source>Social security withheld, employee share</source>
        <translation>Seguro Social retenido, parte del empleado</translation>
    </message>
    <message>
        <source>Medicare, employee:</source>
        <translation>Medicare, empleado:</translation>
    </message>
    <message>
        <source>Medicare withheld, employee share</source>
        <translation>Medicare retenido, parte del empleado</translation>
    </message>
    <message>
        <source>Additional Medicare:</source>
        <translation>Medicare adicional:</translation>
    </message>
    <message>
        <source>Additional Medicare Tax withheld, on wages above $200,000</source>
        <translation>Impuesto Adicional del Medicare retenido, sobre salarios de más de $200,000</translation>
    </message>
    <message>
        <source>Total withheld:</source>
        <translation>Total retenido:</translation>
    </message>
    <message>
        <source>Total withheld from employee</source>
        <translation>Total retenido al empleado</translation>
    </message>
    <message>
        <source>Net pay:</source>
        <translation>Pago neto:</translation>
    </message>
    <message>
        <source>Net pay to employee</source>
        <translation>Pago neto al empleado</translation>
    </message>
    <message>
        <source>Employer&apos;s taxes</source>
        <translation>Impuestos del empleador</translation>
    </message>
    <message>
        <source>Social security, employer:</source>
        <translation>Seguro Social, empleador:</translation>
    </message>
    <message>
        <source>Social security, employer share</source>
        <translation>Seguro Social, parte del empleador</translation>
    </message>
    <message>
        <source>Medicare, employer:</source>
        <translation>Medicare, empleador:</translation>
    </message>
    <message>
        <source>Medicare, employer share</source>
        <translation>Medicare, parte del empleador</translation>
    </message>
    <message>
        <source>Employer&apos;s share:</source>
        <translation>Parte del empleador:</translation>
    </message>
    <message>
        <source>Employer share, total</source>
        <translation>Parte del empleador, total</translation>
    </message>
    <message>
        <source>Total tax, withheld and employer&apos;s:</source>
        <translation>Impuesto total, retenido y del empleador:</translation>
    </message>
    <message>
        <source>Total tax, employee and employer</source>
        <translation>Impuesto total, empleado y empleador</translation>
    </message>
    <message>
        <source>N&amp;ote:</source>
        <translation>N&amp;ota:</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>&amp;Pay Stub…</source>
        <translation>&amp;Talón de pago…</translation>
    </message>
    <message>
        <source>Saves or prints the pay stub of this payment as stored</source>
        <translation>Guarda o imprime el talón de pago de este pago tal como está guardado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>PrintableDocument</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>RecoverAsNewFile</name>
    <message>
        <source>Recover Changes</source>
        <translation>Recuperar cambios</translation>
    </message>
    <message>
        <source>Later keeps the changes for the next start; Discard throws them away. The saved file is not changed either way.</source>
        <translation>Más tarde guarda los cambios para el próximo inicio; Descartar los elimina. El archivo guardado no cambia en ningún caso.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Más tarde</translation>
    </message>
    <message>
        <source>&amp;Recover as a New File...</source>
        <translation>&amp;Recuperar como archivo nuevo...</translation>
    </message>
</context>
<context>
    <name>RecoverChanges</name>
    <message>
        <source>Recover Changes</source>
        <translation>Recuperar cambios</translation>
    </message>
    <message>
        <source>Later keeps the changes for the next start; Discard throws them away.</source>
        <translation>Más tarde guarda los cambios para el próximo inicio; Descartar los elimina.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Más tarde</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
</context>
<context>
    <name>VerifySave</name>
    <message>
        <source>Unsaved Changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>This employee has changes that have not been saved.
Do you want to save them first?</source>
        <translation>Este empleado tiene cambios que no se han guardado.
¿Desea guardarlos primero?</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
</context>
<context>
    <name>YearEnd</name>
    <message>
        <source>Year-End Summary</source>
        <translation>Resumen de fin de año</translation>
    </message>
    <message>
        <source>Year-end figures</source>
        <translation>Cifras de fin de año</translation>
    </message>
    <message>
        <source>The warnings, the quarterly totals, Form W-2 and Schedule H; arrows scroll</source>
        <translation>Los avisos, los totales trimestrales, Form W-2 y Schedule H; las flechas desplazan</translation>
    </message>
    <message>
        <source>Quarterly totals</source>
        <translation>Totales trimestrales</translation>
    </message>
    <message>
        <source>Form W-2 figures</source>
        <translation>Cifras del Form W-2</translation>
    </message>
    <message>
        <source>Schedule H figures</source>
        <translation>Cifras del Schedule H</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exportar P&amp;DF…</translation>
    </message>
    <message>
        <source>Export &amp;CSV…</source>
        <translation>Exportar &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
